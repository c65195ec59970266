/*
 * Turns the input of one pointer at a time into press, pan, release and fling calls. handle()
 * claims the pointer on touchDown and registers for touch focus with the stage; drags beyond the
 * tap square become pan() steps, and a release after panning may end in fling(). Each accepted
 * press and drag also enters a ring of timed samples, from which the fling speed is computed.
 */
#include "ui/scene/GestureListener.h"

#include <cmath>

#include "ui/scene/Actor.h"
#include "ui/scene/Event.h"
#include "ui/scene/Stage.h"

namespace tv::ui {

void GestureListener::touchDown(InputEvent&, float, float, int, int) {}
void GestureListener::touchUp(InputEvent&, float, float, int, int) {}
void GestureListener::pan(InputEvent&, float, float, float, float) {}
void GestureListener::fling(InputEvent&, float, float, int) {}

void GestureListener::addSample(double time, float x, float y) {
    // sampleHead_ is the next slot to write, so the newest sample sits just before it; once the
    // ring is full, the oldest is overwritten.
    samples_[sampleHead_] = Sample{time, x, y};
    sampleHead_ = (sampleHead_ + 1) % kSamples;
    if (sampleCount_ < kSamples) ++sampleCount_;
}

bool GestureListener::handle(Event& e) {
    auto* event = dynamic_cast<InputEvent*>(&e);
    if (!event) return false;
    Actor* actor = event->getListenerActor();
    if (!actor) return false;
    // Positions in stage coordinates, so that a pane moving its content under the pointer
    // does not feed back into the gesture.
    const float sx = event->stageX;
    const float sy = event->stageY;
    Vec2f local = event->toCoordinates(*actor);
    switch (event->type) {
        case InputEventType::touchDown:
            // A second pointer is refused until the first is released or cancelled.
            if (pointer_ != -1) return false;
            pointer_ = event->pointer;
            button_ = event->button;
            downX_ = lastX_ = sx;
            downY_ = lastY_ = sy;
            panning_ = false;
            sampleCount_ = 0;
            sampleHead_ = 0;
            addSample(event->time, sx, sy);
            touchDown(*event, local.x, local.y, event->pointer, event->button);
            if (event->getStage() && event->getTarget()) {
                event->getStage()->addTouchFocus(*this, *actor, *event->getTarget(), event->pointer, event->button);
            }
            return true;
        case InputEventType::touchDragged: {
            if (event->pointer != pointer_) return false;
            addSample(event->time, sx, sy);
            // Leaving the square on either axis starts the pan, which then lasts until release.
            // lastX_ and lastY_ still hold the press point here, so the first pan() carries the
            // whole distance moved since the press.
            if (!panning_ && (std::abs(sx - downX_) > kTapSquareSize || std::abs(sy - downY_) > kTapSquareSize)) {
                panning_ = true;
            }
            if (panning_) {
                const float dx = sx - lastX_;
                const float dy = sy - lastY_;
                lastX_ = sx;
                lastY_ = sy;
                pan(*event, local.x, local.y, dx, dy);
            }
            return true;
        }
        case InputEventType::touchUp: {
            if (event->pointer != pointer_) return false;
            pointer_ = -1;
            const bool wasPanning = panning_;
            panning_ = false;
            // A cancelled touch ends the gesture with neither touchUp() nor fling().
            if (event->isTouchFocusCancel()) return true;
            touchUp(*event, local.x, local.y, event->pointer, event->button);
            if (wasPanning && sampleCount_ > 0) {
                // Sampling the release makes a pause count: if the last drag is older than the
                // window, only the release remains and there is no fling.
                addSample(event->time, sx, sy);
                // The oldest sample within the window behind the release.
                const Sample& newest = samples_[(sampleHead_ + kSamples - 1) % kSamples];
                const Sample* oldest = &newest;
                for (int i = 1; i < sampleCount_; ++i) {
                    // Adding kSamples keeps the index from going negative when it wraps.
                    const Sample& s = samples_[(sampleHead_ + kSamples - 1 - i) % kSamples];
                    if (newest.time - s.time > kVelocityWindow) break;
                    oldest = &s;
                }
                const double span = newest.time - oldest->time;
                // Samples sharing one time would divide by zero. Otherwise 30 pixels in 0.05
                // seconds gives 600 pixels per second.
                if (span > 0.0) {
                    fling(*event, static_cast<float>((newest.x - oldest->x) / span),
                          static_cast<float>((newest.y - oldest->y) / span), button_);
                }
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tv::ui
