/*
 * Reads joysticks through SDL, keeping every open one in a map from instance id to its handle and
 * a count of opens. A joystick has to be opened before its state can be read: the reads look the
 * id up in that map and fall back to zero when it is absent. Connection news takes a separate
 * path, in which SDL calls the event watch as an event is posted, the watch appends to a list
 * under a mutex, and takeEvents hands the list over.
 */
#include "input/devices/SdlJoystickBackend.h"

#include <SDL.h>

#include <algorithm>

#include "core/support/Log.h"

namespace tv {

void SdlJoystickBackend::JoystickCloser::operator()(_SDL_Joystick* joystick) const {
    // After SDL_Quit the joystick is already gone; closing it again would touch freed memory.
    if (joystick != nullptr && SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_JoystickClose(joystick);
}

SdlJoystickBackend::SdlJoystickBackend() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        Log::get().errorf("Cannot start the joystick subsystem: %s", SDL_GetError());
        return;
    }
    initialised_ = true;
    // SDL keeps the raw this pointer, so the watch must be removed before the object dies. After a
    // failed start it is not registered, and initialised_ stays false to keep count, open and
    // refresh away from SDL.
    SDL_AddEventWatch(&SdlJoystickBackend::watchEvent, this);
}

SdlJoystickBackend::~SdlJoystickBackend() {
    // Goes first, so that no later event is delivered to a half-destroyed object.
    if (initialised_) SDL_DelEventWatch(&SdlJoystickBackend::watchEvent, this);
    open_.clear();  // closes every joystick before the subsystem goes
    // SDL counts the starts of a subsystem, so this gives back only the constructor's own. The
    // second test covers a program that has already called SDL_Quit.
    if (initialised_ && SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

namespace {

std::optional<JoystickEvent> toJoystickEvent(const SDL_Event& event) {
    JoystickEvent out;
    if (event.type == SDL_JOYDEVICEADDED) {
        out.kind = JoystickEvent::Kind::ADDED;
        out.deviceIndex = event.jdevice.which;  // a device index for this event
        return out;
    }
    if (event.type == SDL_JOYDEVICEREMOVED) {
        out.kind = JoystickEvent::Kind::REMOVED;
        out.id = event.jdevice.which;  // an instance id for this event
        return out;
    }
    return std::nullopt;
}

}  // namespace

int SdlJoystickBackend::watchEvent(void* self, SDL_Event* event) {
    std::optional<JoystickEvent> e = toJoystickEvent(*event);
    if (e) {
        auto* backend = static_cast<SdlJoystickBackend*>(self);
        // The posting thread may run this while another is in takeEvents, so pending_ is touched
        // only under the lock.
        std::lock_guard lock(backend->pendingMutex_);
        backend->pending_.push_back(*e);
    }
    return 1;  // the event goes on to the queue as usual
}

int SdlJoystickBackend::count() {
    if (!initialised_) return 0;
    int n = SDL_NumJoysticks();
    if (n < 0) {
        Log::get().warnf("Cannot count the joysticks: %s", SDL_GetError());
        return 0;
    }
    return n;
}

std::optional<JoystickId> SdlJoystickBackend::open(int deviceIndex) {
    if (!initialised_ || deviceIndex < 0 || deviceIndex >= count()) return std::nullopt;
    // Looking the id up before opening lets a repeated open raise our own count and leave SDL's
    // alone. Two opens give opens = 2; the first close leaves the handle in place and the second
    // closes it.
    JoystickId id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0) return std::nullopt;
    auto it = open_.find(id);
    if (it != open_.end()) {
        ++it->second.opens;
        return id;
    }
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr) {
        Log::get().warnf("Cannot open joystick %d: %s", deviceIndex, SDL_GetError());
        return std::nullopt;
    }
    // The index may have moved between the two calls; the opened joystick knows its id.
    id = SDL_JoystickInstanceID(joystick);
    // A new id gets an empty entry with opens at 0, which the increment below turns into 1.
    Entry& entry = open_[id];
    if (entry.joystick) {
        SDL_JoystickClose(joystick);  // already ours: drop the extra reference SDL took
    } else {
        entry.joystick.reset(joystick);
    }
    ++entry.opens;
    return id;
}

void SdlJoystickBackend::close(JoystickId id) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    // Erasing the entry destroys its handle, and JoystickCloser then closes the joystick in SDL.
    if (--it->second.opens <= 0) open_.erase(it);
}

SDL_Joystick* SdlJoystickBackend::find(JoystickId id) const {
    auto it = open_.find(id);
    return it == open_.end() ? nullptr : it->second.joystick.get();
}

std::string SdlJoystickBackend::name(JoystickId id) {
    SDL_Joystick* joystick = find(id);
    if (joystick == nullptr) return {};
    const char* text = SDL_JoystickName(joystick);
    // SDL may have no name to give, and building a std::string from a null pointer is undefined.
    return text == nullptr ? std::string{} : std::string{text};
}

int SdlJoystickBackend::buttonCount(JoystickId id) {
    SDL_Joystick* joystick = find(id);
    // SDL reports failure as a negative count; callers see 0 instead.
    return joystick == nullptr ? 0 : std::max(0, SDL_JoystickNumButtons(joystick));
}

int SdlJoystickBackend::axisCount(JoystickId id) {
    SDL_Joystick* joystick = find(id);
    return joystick == nullptr ? 0 : std::max(0, SDL_JoystickNumAxes(joystick));
}

int SdlJoystickBackend::hatCount(JoystickId id) {
    SDL_Joystick* joystick = find(id);
    return joystick == nullptr ? 0 : std::max(0, SDL_JoystickNumHats(joystick));
}

bool SdlJoystickBackend::button(JoystickId id, int index) {
    SDL_Joystick* joystick = find(id);
    if (joystick == nullptr || index < 0 || index >= SDL_JoystickNumButtons(joystick)) return false;
    return SDL_JoystickGetButton(joystick, index) != 0;
}

namespace {

// The raw range is -32768 .. 32767; both ends map to full deflection.
float axisValue(Sint16 raw) {
    // Each sign has its own divisor: -32768 / 32768 is exactly -1 and 32767 / 32767 exactly 1,
    // whereas dividing both by 32767 would let the negative end pass -1.
    return raw < 0 ? static_cast<float>(raw) / 32768.f : static_cast<float>(raw) / 32767.f;
}

}  // namespace

float SdlJoystickBackend::axis(JoystickId id, int index) {
    SDL_Joystick* joystick = find(id);
    if (joystick == nullptr || index < 0 || index >= SDL_JoystickNumAxes(joystick)) return 0.f;
    return axisValue(SDL_JoystickGetAxis(joystick, index));
}

float SdlJoystickBackend::axisRest(JoystickId id, int index) {
    SDL_Joystick* joystick = find(id);
    if (joystick == nullptr || index < 0 || index >= SDL_JoystickNumAxes(joystick)) return 0.f;
    Sint16 rest = 0;
    return SDL_JoystickGetAxisInitialState(joystick, index, &rest) == SDL_TRUE ? axisValue(rest) : 0.f;
}

int SdlJoystickBackend::hat(JoystickId id, int index) {
    SDL_Joystick* joystick = find(id);
    if (joystick == nullptr || index < 0 || index >= SDL_JoystickNumHats(joystick)) return Hat::CENTRED;
    // SDL's hat bits are ours: up 1, right 2, down 4, left 8.
    return SDL_JoystickGetHat(joystick, index) & 0x0f;
}

void SdlJoystickBackend::refresh() {
    // Must not be called with pendingMutex_ held: the update can post device events, and
    // watchEvent then locks that mutex on this same thread.
    if (initialised_) SDL_JoystickUpdate();
}

std::vector<JoystickEvent> SdlJoystickBackend::takeEvents() {
    std::vector<JoystickEvent> out;
    std::lock_guard lock(pendingMutex_);
    // The swap leaves pending_ empty, so each event is handed out once, in the order it came.
    out.swap(pending_);
    return out;
}

}  // namespace tv
