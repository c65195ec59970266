/*
 * Turns the state of the match into a picture, live or replayed. For a live frame, render() reads
 * each player's action into a PlayerMotion, maps that to a frame and an angle in the snapshot,
 * draws the world from the snapshot and lays radar, fade, markers and texts over it. In match mode
 * the finished snapshot is then recorded, and renderReplay() draws such a recorded frame through
 * the same world renderer. attach() must come before any drawing, GL parts are built on first use,
 * and dispose() ends the view's use. One font and one HUD batch serve all the texts, so each user
 * restores the font scale it changed.
 */
#include "view/match/MatchView.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec4.hpp>

#include "core/ball/Ball.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/match/GoalState.h"
#include "core/players/HumanBrain.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchState.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/match/PeriodEndState.h"
#include "core/players/Player.h"
#include "core/records/PlayerRecord.h"
#include "core/players/PlayerState.h"
#include "core/match/Referee.h"
#include "core/replay/Replay.h"
#include "core/match/StepModes.h"
#include "platform/gfx/BitmapFont.h"
#include "platform/gfx/ShaderProgram.h"
#include "platform/gfx/ShapeRenderer.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/TextureRegion.h"
#include "view/render/GameCamera.h"
#include "view/hud/MatchClockDisplay.h"
#include "view/render/PlayerRenderer.h"
#include "view/hud/ScoreDisplay.h"
#include "view/hud/StatisticsOverlay.h"
#include "view/render/OnScreenControlsRenderer.h"
#include "view/render/RadarRenderer.h"

namespace tv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// int(v x n) truncated, kept inside a table of n entries: a phase of exactly 1 (or a NaN)
// must not index past the table.
std::size_t tableIndex(float v, std::size_t n) {
    // With 14 entries 0.5 gives entry 7 and 1.0 gives 14, which is cut to 13. The first test is
    // negated so that a NaN or a negative phase ends at entry 0 and never reaches the cast.
    const float scaled = v * static_cast<float>(n);
    if (!(scaled >= 1.f)) return 0;
    if (scaled >= static_cast<float>(n - 1)) return n - 1;
    return static_cast<std::size_t>(scaled);
}

float upFieldAngle(GoalEnd end) { return end == GoalEnd::UP_FIELD ? 0.f : kPi; }

}  // namespace

// --- PlayerAnimator ----------------------------------------------------------------------

PlayerAnimator::PlayerAnimator()
    : hopKeys_{Keyframe(8, 0.f), Keyframe(9, 1.f / 6.f), Keyframe(10, 1.f / 3.f), Keyframe(11, 0.5f)} {
    // Each player has a separate track over the same hop keys, because players can be at different
    // moments of a hop in one frame.
    keyTracks_.reserve(FrameSnapshot::PLAYERS);
    for (int k = 0; k < FrameSnapshot::PLAYERS; ++k) keyTracks_.emplace_back(hopKeys_);
}

KeyTrack& PlayerAnimator::track(int side, int index) {
    // Both indices are checked separately: index 11 of side 0 would otherwise quietly address
    // player 0 of side 1. Side 1, index 4 is entry 1 x 11 + 4 = 15.
    if (side < 0 || side >= FrameSnapshot::TEAMS || index < 0 || index >= FrameSnapshot::TEAM_PLAYERS) {
        throw std::out_of_range("player animation: no player " + std::to_string(index) + " of side " +
                                std::to_string(side));
    }
    return keyTracks_[static_cast<std::size_t>(side * FrameSnapshot::TEAM_PLAYERS + index)];
}

float PlayerAnimator::defaultAngle(const PlayerMotion& m) {
    // The limits are squared speeds, which saves a square root. A keeper moving at 2 m/s (4, below
    // 9) keeps its facing and so can sidestep, while an outfield player turns into its run from
    // 0.1 m/s on.
    const float turnSpeed2 = m.goalkeeper ? kKeeperTurnSpeed2 : kOutfieldTurnSpeed2;
    if (m.velocity.len2() > turnSpeed2) return m.velocity.heading();
    if (m.facing.len2() > kFacingLength2) return m.facing.heading();
    return upFieldAngle(m.goalEnd);
}

PlayerPose PlayerAnimator::pose(const PlayerMotion& m, KeyTrack& track) {
    if (m.sentOff) return {FrameSnapshot::NOT_DRAWN, 0.f};
    // The default angle stands unless the action below replaces it; locomotion, hop and the
    // remaining actions keep it.
    PlayerPose p{0, defaultAngle(m)};
    switch (m.action) {
        case PlayerMotion::Action::LOCOMOTION: {
            // Below about 1.4 m/s the phase is forced to 0, whose table entry is the standing
            // frame, so a slow player does not run on the spot.
            const float phase = m.velocity.len2() < kRunningSpeed2 ? 0.f : m.phase;
            // A phase of 0.6 gives entry 8, frame 67, which is frame 3 mirrored. Celebrating adds
            // 13, making 80, and the mirroring survives because the offset is added on top of it.
            p.frame = runFrames[tableIndex(phase, runFrames.size())];
            if (!m.goalkeeper && m.celebrating) p.frame += kCelebration;
            break;
        }
        case PlayerMotion::Action::HOP:
            // The track is set from the time spent in the hop state, so the frame follows match
            // time and not the number of frames drawn.
            track.update(m.timeInState);
            p.frame = track.current().frame;
            break;
        case PlayerMotion::Action::SLIDING_TACKLE:
            p.angle = m.velocity.heading();
            p.frame = kSlidingTackle;
            break;
        case PlayerMotion::Action::HOLD_POSITION:
            p.angle = m.facing.heading();
            p.frame = 0;
            break;
        case PlayerMotion::Action::GOALKEEPER_DIVE:
            // The dive frames apply only in the air; afterwards the keeper shows the standing
            // frame. The facing is up or down the field in both cases, whatever direction the
            // keeper flies in.
            if (m.diving) {
                p.frame = diveFrames[tableIndex(m.phase, diveFrames.size())];
                // The sideways speed is multiplied by the sign of the keeper's end, so that the
                // same side of the keeper's body is mirrored at both ends of the field.
                if (static_cast<float>(direction(m.goalEnd)) * m.velocity.x < 0.f) p.frame += kMirrored;
            } else {
                p.frame = 0;
            }
            p.angle = upFieldAngle(m.goalEnd);
            break;
        case PlayerMotion::Action::JUMP:
            // A phase of 0.5 gives entry 1, frame 7; the first and last thirds share frame 6.
            p.frame = jumpFrames[tableIndex(m.phase, jumpFrames.size())];
            p.angle = m.storedAngle;
            break;
        case PlayerMotion::Action::RECOVER:
            p.frame = m.rising ? kGettingUp : kLying;
            p.angle = m.storedAngle;
            break;
        case PlayerMotion::Action::OTHER: p.frame = 0; break;
    }
    return p;
}

PlayerMotion PlayerAnimator::motionOf(Player& player, GameCore& core) {
    PlayerMotion m;
    m.sentOff = player.isSentOff();
    m.goalkeeper = player.isGoalkeeper();
    m.goalEnd = player.team().goalEnd();
    m.velocity = player.getVelocity();
    m.facing = player.facing;
    m.timeInState = player.timeInState;
    // The state id is tested first, so the cast is tried only while a goal is being celebrated.
    // Elsewhere celebrating keeps its default, false.
    if (core.isState(MatchStateId::GOAL)) {
        if (const auto* goal = dynamic_cast<const GoalState*>(&core.state())) {
            m.celebrating = goal->isCelebrating(player);
        }
    }
    PlayerStates& s = player.states();
    // The action is found by comparing addresses with the player's own state objects. A state
    // without a branch here falls through to OTHER and is shown standing.
    const PlayerState* st = &player.state();
    if (st == &s.locomotion) {
        m.action = PlayerMotion::Action::LOCOMOTION;
        m.phase = s.locomotion.animPhase();
    } else if (st == &s.hop) {
        m.action = PlayerMotion::Action::HOP;
    } else if (st == &s.slidingTackle) {
        m.action = PlayerMotion::Action::SLIDING_TACKLE;
    } else if (st == &s.holdPosition) {
        m.action = PlayerMotion::Action::HOLD_POSITION;
    } else if (st == &s.goalkeeperDive) {
        m.action = PlayerMotion::Action::GOALKEEPER_DIVE;
        m.diving = s.goalkeeperDive.phase() == DivePhase::DIVING;
        m.phase = s.goalkeeperDive.progress();
    } else if (st == &s.jump) {
        m.action = PlayerMotion::Action::JUMP;
        m.phase = s.jump.phase();
        m.storedAngle = s.jump.heading();
    } else if (st == &s.recover) {
        m.action = PlayerMotion::Action::RECOVER;
        // Rising, or less than 0.1 s left: the last 0.5 s of lying are the rise.
        m.rising = s.recover.isGettingUp();
        m.storedAngle = s.recover.heading();
    } else {
        m.action = PlayerMotion::Action::OTHER;  // sent off, or a passive state
    }
    return m;
}

void PlayerAnimator::update(GameCore& core, FrameSnapshot& snapshot) {
    for (int side = 0; side < FrameSnapshot::TEAMS; ++side) {
        MatchTeam& team = core.teams().team(side);
        for (int index = 0; index < FrameSnapshot::TEAM_PLAYERS; ++index) {
            Player& player = team.player(index);
            const PlayerMotion m = motionOf(player, core);
            const PlayerPose p = pose(m, track(side, index));
            const auto s = static_cast<std::size_t>(side);
            const auto i = static_cast<std::size_t>(index);
            snapshot.playerFrames.at(s).at(i) = p.frame;
            // The facing entry keeps its previous value here; the NOT_DRAWN frame written above is
            // what marks the player as absent.
            if (m.sentOff) continue;  // not drawn, no facing, no marker
            snapshot.playerFacing.at(s).at(i) = p.angle;
            if (const auto* human = dynamic_cast<const HumanBrain*>(player.brain)) {
                const int device = human->device().index();
                // A human brain whose device has a negative index gets no marker in the snapshot.
                if (device >= 0) snapshot.addMarker(player.getPosition(), device);
            }
        }
    }
}

// --- PossessionTracker -------------------------------------------------------------------

bool PossessionTracker::update(bool playOn, const Player* lastGained) {
    // A change made while play is stopped is not lost: lastPossessor_ stays as it was, so the
    // first call with play on reports the difference. If A is named and B gains the ball during a
    // stoppage, B is named when play resumes.
    if (!playOn || lastGained == lastPossessor_) return false;
    lastPossessor_ = lastGained;
    return true;
}

std::string_view PossessionTracker::textOf(const Player* player) {
    if (!player || !player->record()) return {};
    return player->record()->text();
}

Color PossessionTracker::colourOf(const Player& player) {
    Color c = ColorUtil::toColor(player.team().mainColour());
    c.a = 0.7f;
    return c;
}

// --- ReplayBar ---------------------------------------------------------------------------

float ReplayBar::progress(float position, float start, float end) {
    const float span = end - start;
    // The negated tests also catch NaN, which would fail a plain comparison and reach the bar's
    // coordinates. From 10 to 30, position 15 gives 0.25.
    if (!(span > 0.f)) return 0.f;
    const float p = (position - start) / span;
    if (!(p > 0.f)) return 0.f;
    return std::min(p, 1.f);
}

ReplayBar ReplayBar::layout(float width, float height, float overscan, float position, float start, float end) {
    const float mx = 0.1f * width * overscan;
    const float my = 0.1f * height * overscan;
    const float p = progress(position, start, end);
    ReplayBar bar;
    bar.outline = {mx + 11.f, my + 9.f, width - 2.f * (mx + 10.f), 15.f};
    // The square's travel is shortened by its own width so that it stays inside the outline. With
    // width 1280 and overscan 0 the outline spans 11 to 1271; the square starts at 11 and at
    // progress 1 starts at 1256, ending at 1271 too.
    bar.square = {mx + 10.f + p * (width - 15.f - 2.f * (mx + 10.f)) + 1.f, my + 9.f, 15.f, 15.f};
    bar.markRight = width - mx - 10.f;
    bar.markTop = height - my - 10.f;
    return bar;
}

// --- MatchView -----------------------------------------------------------------------------

namespace {

// Runs in the first initialiser, so all three pointers are checked before the constructor
// dereferences the camera and the shader.
GameCore& requireCore(const MatchView::Context& c) {
    if (!c.core || !c.camera || !c.flatShader) {
        throw std::invalid_argument("MatchView needs a game core, a game camera and a flat shader.");
    }
    return *c.core;
}

}  // namespace

MatchView::MatchView(const Context& context)
    : core_(requireCore(context)),
      camera_(*context.camera),
      flatShader_(*context.flatShader),
      virtualPadOnly_(context.virtualPadOnly) {
    if (context.virtualPadOnly) onScreenControls_ = context.onScreenControls;
}

void MatchView::load() {
    // loaded() looks at hudFont_ alone, which is assigned at the very end. If a step throws, the
    // view still counts as not loaded and the next call builds everything again.
    if (loaded()) return;
    worldShader_ = std::make_unique<ShaderProgram>(ShaderProgram::createDefaultSpriteShader());
    worldBatch_ = std::make_unique<SpriteBatch>(kWorldSprites, worldShader_.get());
    worldBatch_->enableBlending();
    worldBatch_->setBlendFunction(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    overlayShapes_ = std::make_unique<ShapeRenderer>(5000, &flatShader_);
    hudBatch_ = std::make_unique<SpriteBatch>(1000, worldShader_.get());  // the same sprite program

    // Chosen once for the screen of the first match; a resize afterwards scales it.
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    layout_.fontLines = hudFontLines(static_cast<float>(viewport[3]));
    auto font = BitmapFont::fromAsset(layout_.fontLines == kLargeHudFontLines ? kLargeHudFont : kHudFont);
    font->data().setLineHeight(font->data().unscaledLineHeight() + kLineHeightRaise);
    font->setFilter(TextureFilter::Linear, TextureFilter::Linear);

    markerSheet_ = std::make_unique<Texture>(Texture::fromAsset("gfx/spritesA.png"));
    markerSheet_->setFilter(TextureFilter::Linear, TextureFilter::Linear);
    markerSheet_->setWrap(TextureWrap::ClampToEdge, TextureWrap::ClampToEdge);
    markerRegion_ = std::make_unique<TextureRegion>(*markerSheet_, 196, 64, 64, 64);

    PlayerRenderer::Context world;
    world.camera = &camera_;
    world.batch = worldBatch_.get();
    world.spriteShader = worldShader_.get();
    world.flatShader = &flatShader_;
    world.markerSheet = markerSheet_.get();
    playerRenderer_ = PlayerRenderer::create(world);

    // Sets the projection of hudBatch_ and overlayShapes_, so both must exist by now.
    refreshLayout();
    // The parts are given the font by reference. Moving the unique_ptr into hudFont_ below does
    // not move the font itself, so those references stay good.
    scoreDisplay_ = std::make_unique<ScoreDisplay>(*font, core_, layout_);
    clockDisplay_ = std::make_unique<MatchClockDisplay>(*font, core_, layout_);
    statisticsOverlay_ = std::make_unique<StatisticsOverlay>(*font, core_, layout_);
    possessionText_ = std::make_unique<HudText>(core_, *font, layout_, virtualPadOnly_ ? clockDisplay_.get() : nullptr);
    radar_ = std::make_unique<RadarRenderer>(core_, layout_, flatShader_);
    if (onScreenControls_) onScreenControlsRenderer_ = std::make_unique<OnScreenControlsRenderer>();
    // Last: the view counts as loaded only once every part exists.
    hudFont_ = std::move(font);
}

MatchView::~MatchView() { dispose(); }

float MatchView::hudFontLines(float screenHeight) {
    // The limit is 900: a screen of exactly 900 lines still takes the 720 font, one of 901 the
    // 1080 font.
    return screenHeight > (kHudFontLines + kLargeHudFontLines) / 2.f ? kLargeHudFontLines : kHudFontLines;
}

// Collects the addresses of the players' positions, not their values, so movement needs no new
// call; replacing the player objects does. Clearing boundCameraTarget_ forces the new snapshot to
// be bound even if the camera's target is the same object as before.
void MatchView::attach() {
    liveSnapshot_ = std::make_unique<FrameSnapshot>();
    for (int side = 0; side < FrameSnapshot::TEAMS; ++side) {
        for (int index = 0; index < FrameSnapshot::TEAM_PLAYERS; ++index) {
            playerPositions_[static_cast<std::size_t>(side * FrameSnapshot::TEAM_PLAYERS + index)] =
                &core_.teams().team(side).player(index).getPosition();
        }
    }
    boundCameraTarget_ = nullptr;
    bindSnapshot();
}

// The camera may switch targets (the ball, a booked player, a spot); the snapshot follows
// whatever it looks at now.
void MatchView::bindSnapshot() {
    const Vec3* target = &core_.camera().target();
    // Compares addresses: a target that merely moves is still the same object and needs no new
    // binding.
    if (target == boundCameraTarget_) return;
    liveSnapshot_->bindLive(core_.ballPosition(), core_.ball().orientation(), *target, playerPositions_);
    boundCameraTarget_ = target;
}

void MatchView::resetForMatch() {
    requireUsable("resetForMatch");
    load();
    playerRenderer_->prepare(core_.teams());
    scoreDisplay_->reset();
    clockDisplay_->reset();
    // The text and the tracker must be cleared together. With only the text cleared, a last
    // possessor who gains the ball first in the new match would count as unchanged and stay
    // unnamed.
    possessionText_->setText("", Color{1.f, 1.f, 1.f, 1.f});
    possession_.reset();
    radar_->reset();
}

void MatchView::settingChanged(SettingKey key) {
    // Before the first match there is no radar yet; it is laid out from the setting then.
    if (key != SettingKey::RADAR_SIZE || disposed_ || !loaded()) return;
    radar_->resize(GameConfig::get().radarSize, core_.camera().viewAngle() != 0.f);
}

// Users go before what they use: the HUD parts before the font, the possession text before the
// clock it may have been given, both batches before their shader, the marker region before its
// sheet. The destructor calls this too, so a second call returns at once.
void MatchView::dispose() {
    if (disposed_) return;
    disposed_ = true;
    possessionText_.reset();
    statisticsOverlay_.reset();
    clockDisplay_.reset();
    scoreDisplay_.reset();
    worldBatch_.reset();
    hudFont_.reset();
    if (playerRenderer_) playerRenderer_->dispose();
    playerRenderer_.reset();
    hudBatch_.reset();
    if (radar_) radar_->dispose();
    radar_.reset();
    worldShader_.reset();
    overlayShapes_.reset();
    if (onScreenControlsRenderer_) onScreenControlsRenderer_->dispose();
    onScreenControlsRenderer_.reset();
    markerRegion_.reset();
    markerSheet_.reset();
}

// Modes are told apart by address, as the step modes object owns one of each.
bool MatchView::isPaused() { return &core_.currentMode() == &core_.stepModes().pauseMode(); }

void MatchView::refreshLayout() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    layout_.width = static_cast<float>(viewport[2]);
    layout_.height = static_cast<float>(viewport[3]);
    layout_.overscan = GameConfig::get().overscan;
    // The viewport is read at every call, but the matrices are rebuilt only when its size changes;
    // the initial -1 forces the first build. One unit is one pixel, with the origin at the bottom
    // left.
    if (layout_.width != projectedWidth_ || layout_.height != projectedHeight_) {
        const glm::mat4 pixels = glm::ortho(0.f, layout_.width, 0.f, layout_.height, 0.f, 1.f);
        hudBatch_->setProjectionMatrix(pixels);
        overlayShapes_->setProjectionMatrix(pixels);
        projectedWidth_ = layout_.width;
        projectedHeight_ = layout_.height;
    }
}

void MatchView::updateAnimations() { animator_.update(core_, *liveSnapshot_); }

void MatchView::requireUsable(const char* operation) const {
    // Every caller checks this before load(): dispose() empties hudFont_, so load() would
    // otherwise build all the parts again.
    if (disposed_) throw std::logic_error(std::string("MatchView::") + operation + " after dispose.");
    if (!liveSnapshot_) throw std::logic_error(std::string("MatchView::") + operation + " before attach.");
}

// The order matters. The snapshot is bound and filled before the world is drawn from it, and the
// markers need the camera as the world renderer placed it for this frame.
void MatchView::render() {
    requireUsable("render");
    load();
    bindSnapshot();
    FrameSnapshot& snapshot = *liveSnapshot_;
    // The animation update adds the markers of this frame, so those of the last one must go first.
    snapshot.clearMarkers();
    snapshot.ballLoose = !core_.ai().ownerIsGoalkeeper();
    snapshot.stateId = ordinal(core_.state().id());
    updateAnimations();

    refreshLayout();
    playerRenderer_->render(snapshot, core_.camera());

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (RadarRenderer::isEnabled() && !isPaused()) drawRadar();
    // Drawn after the world and radar but before the HUD batch, so the fade darkens the field
    // while scores and texts stay visible on top.
    drawFade();

    hudBatch_->begin();
    if (GameConfig::get().showHumanMarker) drawMarkers();
    drawHud();
    drawStateMessage();
    if (!isPaused()) drawOnScreenControls();
    hudBatch_->end();

    // Only match mode records; frames drawn in pause or another mode would otherwise enter the
    // replay as repeated or foreign pictures.
    if (&core_.currentMode() == &core_.stepModes().matchMode()) core_.replay().record(snapshot);
}

void MatchView::drawRadar() {
    radar_->update();
    radar_->draw();
}

void MatchView::drawOnScreenControls() {
    if (onScreenControlsRenderer_) onScreenControlsRenderer_->draw(*hudBatch_, *onScreenControls_);
}

void MatchView::drawFade() {
    if (!(fadeAlpha_ > 0.f)) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    overlayShapes_->begin(ShapeType::Filled);
    // setFade() stores its value unchecked, so the upper limit is applied here; zero, negative and
    // NaN values have already returned.
    overlayShapes_->setColor(0.f, 0.f, 0.f, std::min(fadeAlpha_, 1.f));
    overlayShapes_->rect(0.f, 0.f, layout_.width, layout_.height);
    overlayShapes_->end();
}

void MatchView::drawMarkers() {
    const float width = layout_.width;
    const float height = layout_.height;
    const float s = std::sin(8.f * core_.realTime());
    // On a 1280 pixel wide screen the radius swings between 9.6 and 10.9 pixels around 10.24, and
    // the opacity between 0.8 and 1 in step with it.
    const float r = width * (0.0005f * s + 0.008f);
    const Player* designated = core_.ai().passTarget();
    hudBatch_->setColor(1.f, 1.f, 1.f, 0.9f + 0.1f * s);
    for (int side = 0; side < FrameSnapshot::TEAMS; ++side) {
        MatchTeam& team = core_.teams().team(side);
        if (!team.hasHumanBrains()) continue;
        for (int index = 0; index < FrameSnapshot::TEAM_PLAYERS; ++index) {
            const Player& player = team.player(index);
            if (player.isSentOff()) continue;
            // The pass target gets a marker even when no human controls it, but only in a team
            // that has a human brain, as other teams were skipped above.
            if (!player.isHumanControlled() && &player != designated) continue;
            const Vec3& at = player.getPosition();
            const glm::vec4 clip = camera_.combined * glm::vec4(at.x, at.y, at.z, 1.f);
            projectScratch_ = {clip.x, clip.y, clip.z, clip.w};
            // Dividing by a negative w would mirror a point behind the camera back onto the
            // screen, and zero has no quotient.
            if (!(projectScratch_[3] > 0.f)) continue;  // behind the eye
            // Dividing by w gives -1..1 across the screen. Clip x 2 with w 4 is 0.5, so on 1280
            // pixels the marker is centred at 960.
            const float sx = width * (projectScratch_[0] / projectScratch_[3] + 1.f) / 2.f;
            const float sy = height * (projectScratch_[1] / projectScratch_[3] + 1.f) / 2.f;
            hudBatch_->draw(*markerRegion_, sx - r, sy - r, 2.f * r, 2.f * r);
        }
    }
    // The batch is shared with the HUD drawn next, which would otherwise inherit the pulsing
    // opacity.
    hudBatch_->setColor(1.f, 1.f, 1.f, 1.f);
}

void MatchView::drawBreakSummary(float level) {
    // Draws into hudBatch_, so the call belongs between its begin and end, with the view loaded.
    statisticsOverlay_->draw(*hudBatch_, level, core_.referee().isMatchOver() ? "END OF MATCH" : "HALF-TIME");
}

void MatchView::drawHud() {
    // Tested before the pause, so the break summary stays up while paused. It also replaces score,
    // clock and possession text instead of joining them.
    if (core_.isState(MatchStateId::PERIOD_END)) {
        if (const auto* end = dynamic_cast<const PeriodEndState*>(&core_.state())) {
            drawBreakSummary(end->overlayLevel());
        }
        return;
    }
    if (isPaused()) return;
    scoreDisplay_->update();
    scoreDisplay_->draw(*hudBatch_);
    clockDisplay_->update();
    clockDisplay_->draw(*hudBatch_);
    const Player* p = core_.ai().lastOwner();
    // update() remembers the player it reports, so a true result must be followed by setting the
    // text. In other frames the text is drawn as it stands.
    if (possession_.update(core_.isPlayOn(), p)) {
        if (p) {
            possessionText_->setText(PossessionTracker::textOf(p), PossessionTracker::colourOf(*p));
        } else {
            possessionText_->setText("");
        }
    }
    possessionText_->draw(*hudBatch_);
}

float MatchView::messageAlpha(float timeInState, float fadeAlpha) {
    const float half = timeInState / 2.f;
    // After 1 s the opacity is 0.25, and from about 1.9 s it stays at 0.9. A fade of 0.8 holds it
    // to 0.2; a fade above 1 makes it negative, which the caller treats as nothing to draw.
    return std::min({half * half, 0.9f, 1.f - fadeAlpha});
}

void MatchView::drawStateMessage() {
    const std::optional<std::string_view> message = core_.state().message();
    if (!message || message->empty()) return;

    const float a = messageAlpha(core_.timeInState(), fadeAlpha_);
    if (!(a > 0.f)) return;
    // The score, clock and statistics use this same font, so the scale is saved here and put back
    // after the message.
    const float sx = hudFont_->data().scaleX();
    const float sy = hudFont_->data().scaleY();
    hudFont_->setScale(layout_.fontScale());
    hudFont_->setColor(1.f, 1.f, 1.f, a);
    hudFont_->draw(*hudBatch_, *message, 0.f, std::round(0.3f * layout_.height), layout_.width, HAlign::Center);
    hudFont_->setColor(1.f, 1.f, 1.f, 1.f);
    hudFont_->setScale(sx, sy);
}

void MatchView::renderReplay() {
    requireUsable("renderReplay");
    load();
    Replay& replay = core_.replay();
    const FrameSnapshot& frame = replay.shownFrame();
    refreshLayout();
    if (replay.showsRecordedFrame()) {
        // The camera is moved to the target stored with the frame, since the live target may be
        // elsewhere by now. The world renderer then draws as it does in render().
        core_.camera().moveTo(frame.cameraTarget(), 1.f);
        playerRenderer_->render(frame, core_.camera());
    } else {
        // Nothing recorded yet: an unwritten frame is not a picture.
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const float width = layout_.width;
    const float height = layout_.height;
    // The state is set after the world has been drawn, so the bar does not depend on what that
    // drawing left behind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const ReplayBar bar = ReplayBar::layout(width, height, GameConfig::get().overscan, replay.playbackTime(),
                                            replay.startTime(), replay.endTime());
    // Outline and square need different shape types, hence two begin and end pairs.
    overlayShapes_->begin(ShapeType::Line);
    overlayShapes_->setColor(0.f, 0.f, 0.f, 0.75f);
    overlayShapes_->rect(bar.outline.x, bar.outline.y, bar.outline.width, bar.outline.height);
    overlayShapes_->end();
    overlayShapes_->begin(ShapeType::Filled);
    overlayShapes_->setColor(0.f, 0.f, 0.f, 0.75f);
    overlayShapes_->rect(bar.square.x, bar.square.y, bar.square.width, bar.square.height);
    overlayShapes_->end();

    hudBatch_->begin();
    // A steady clock keeps the mark blinking even when playback stands still. The phase stays in
    // double because a float holding a day's worth of milliseconds moves in steps of 8; one blink
    // lasts about 2.1 s.
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch());
    const float blink = static_cast<float>((std::sin(0.003 * ms.count()) + 1.0) / 2.0);
    const float sx = hudFont_->data().scaleX();
    const float sy = hudFont_->data().scaleY();
    hudFont_->setScale(layout_.fontScale());
    hudFont_->setColor(1.f, 1.f, 1.f, blink);
    // The width is measured after the scale is set, so the letter's right edge lands on markRight
    // at any font scale.
    hudFont_->draw(*hudBatch_, "R", std::round(bar.markRight - hudFont_->textWidth("R")), std::round(bar.markTop));
    hudFont_->setColor(1.f, 1.f, 1.f, 1.f);
    hudFont_->setScale(sx, sy);
    drawOnScreenControls();
    hudBatch_->end();
}

}  // namespace tv
