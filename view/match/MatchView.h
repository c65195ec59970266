#pragma once
// The match picture: MatchView is the one MatchDisplay. Each live frame it fills the live
// snapshot with every player's animation frame and facing, has the world renderer draw it,
// draws the fade, the markers over human-controlled players and the heads-up display over
// it, and hands the snapshot to the replay, so that a replay shows exactly what was drawn.
// A replay frame is drawn with its progress bar and a blinking "R".
//
// Its GL resources (fonts, sheets, programs) are made once, when the first match starts:
// the menus before it need none of them. A frame allocates nothing. The logic that needs no
// GL (animation, possession text, replay bar) lives in small classes here so that it can be
// checked without a window.

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/maths/ColorUtil.h"
#include "core/replay/FrameSnapshot.h"
#include "core/ball/GoalEnd.h"
#include "core/maths/KeyTrack.h"
#include "core/support/MatchDisplay.h"
#include "core/maths/Vec3.h"
#include "view/hud/HudText.h"

namespace tv {

class BitmapFont;
class GameCamera;
class GameCore;
class MatchClockDisplay;
class OnScreenControls;
class OnScreenControlsRenderer;
class Player;
class PlayerRenderer;
class RadarRenderer;
class ScoreDisplay;
class ShaderProgram;
class ShapeRenderer;
class SpriteBatch;
class StatisticsOverlay;
class Texture;
class TextureRegion;

// One player's sprite frame (-1: not drawn; 64 added: mirrored) and facing in radians.
struct PlayerPose {
    std::int32_t frame = 0;
    float angle = 0.f;
};

// What a player's animation depends on in one frame, read off the match.
struct PlayerMotion {
    enum class Action { LOCOMOTION, HOP, SLIDING_TACKLE, HOLD_POSITION, GOALKEEPER_DIVE, JUMP, RECOVER, OTHER };

    Action action = Action::OTHER;
    bool sentOff = false;
    bool goalkeeper = false;
    bool celebrating = false;  // the goal state reports the player as celebrating
    GoalEnd goalEnd = GoalEnd::UP_FIELD;
    Vec3 velocity;
    Vec3 facing;
    float phase = 0.f;         // LOCOMOTION cycle, GOALKEEPER_DIVE or JUMP progress, 0..1
    float timeInState = 0.f;   // HOP: seconds in the state
    bool diving = false;       // GOALKEEPER_DIVE: still in the air
    bool rising = false;       // RECOVER: getting up
    float storedAngle = 0.f;   // JUMP, RECOVER: the heading the state keeps, radians
};

// The animation frame and facing of every player, and the controller markers, written into
// a snapshot.
class PlayerAnimator {
public:
    static constexpr std::array<std::int32_t, 14> runFrames{0, 3, 2, 1, 1, 2, 3, 0, 67, 66, 65, 65, 66, 67};
    static constexpr std::array<std::int32_t, 2> diveFrames{4, 5};
    static constexpr std::array<std::int32_t, 3> jumpFrames{6, 7, 6};
    static constexpr std::int32_t kMirrored = 64;
    static constexpr std::int32_t kCelebration = 13;  // added to a running frame
    static constexpr std::int32_t kSlidingTackle = 76;
    static constexpr std::int32_t kLying = 17;
    static constexpr std::int32_t kGettingUp = 18;
    static constexpr float kRunningSpeed2 = 2.f;          // (m/s)^2: slower shows standing
    static constexpr float kKeeperTurnSpeed2 = 9.f;       // (m/s)^2
    static constexpr float kOutfieldTurnSpeed2 = 0.01f;   // (m/s)^2
    static constexpr float kFacingLength2 = 0.01f;

    PlayerAnimator();
    PlayerAnimator(const PlayerAnimator&) = delete;
    PlayerAnimator& operator=(const PlayerAnimator&) = delete;

    // All 22 players of the match into the snapshot ([side][index in team]).
    void update(GameCore& core, FrameSnapshot& snapshot);
    // The pose of one player; track is the player's hop track.
    static PlayerPose pose(const PlayerMotion& motion, KeyTrack& track);
    // Reads the player's action state; changes nothing.
    static PlayerMotion motionOf(Player& player, GameCore& core);
    // The facing when the action does not set one: where the player moves, else where it
    // faces, else towards the goal it attacks.
    static float defaultAngle(const PlayerMotion& motion);

    const KeyframeSet& hopKeys() const { return hopKeys_; }
    // The hop track of a player; std::out_of_range off the teams.
    KeyTrack& track(int side, int index);

private:
    KeyframeSet hopKeys_;
    std::vector<KeyTrack> keyTracks_;  // [side x 11 + index]
};

// Whom the possession text names: the player who last gained the ball, changed only while
// play is on.
class PossessionTracker {
public:
    // True when the text must change to lastGained (which may be none).
    bool update(bool playOn, const Player* lastGained);
    // A new match: nobody named yet.
    void reset() { lastPossessor_ = nullptr; }
    const Player* lastPossessor() const { return lastPossessor_; }

    // The name shown for a player, empty for none (or a player without a record).
    static std::string_view textOf(const Player* player);
    // The first colour of the kit the player's side wears, alpha 0.7.
    static Color colourOf(const Player& player);

private:
    const Player* lastPossessor_ = nullptr;
};

// The replay's progress bar and "R" mark, in pixels from the bottom left.
struct ReplayBar {
    struct Rect {
        float x = 0.f;
        float y = 0.f;
        float width = 0.f;
        float height = 0.f;
    };
    Rect outline;
    Rect square;          // the playback position
    float markRight = 0.f;  // right end of the "R"
    float markTop = 0.f;    // cap top of the "R"

    // Playback position within the span, 0..1; 0 for an empty or broken span.
    static float progress(float position, float start, float end);
    static ReplayBar layout(float width, float height, float overscan, float position, float start, float end);
};

class MatchView : public MatchDisplay {
public:
    static constexpr int kWorldSprites = 100;
    static constexpr float kLineHeightRaise = 5.f;  // pixels added to the HUD font's line height
    // The HUD fonts and the screen heights they are drawn pixel for pixel at.
    static constexpr const char* kHudFont = "fonts/ingame.fnt";
    static constexpr float kHudFontLines = 720.f;
    static constexpr const char* kLargeHudFont = "fonts/ingame1080.fnt";
    static constexpr float kLargeHudFontLines = 1080.f;
    // The font made for the screen height nearest to the given one.
    static float hudFontLines(float screenHeight);

    struct Context {
        GameCore* core = nullptr;
        GameCamera* camera = nullptr;       // placed by the world renderer every frame
        ShaderProgram* flatShader = nullptr;  // the application's flat-colour shader
        // The possession text sits beside the clock when the virtual pad is the only device,
        // and the on-screen controls are drawn then (when given).
        bool virtualPadOnly = false;
        OnScreenControls* onScreenControls = nullptr;  // may be null
    };

    // Makes no GL object yet: the first resetForMatch, render or renderReplay loads the
    // fonts, sheets and programs with a current GL context (a missing file throws
    // std::runtime_error naming it). Throws std::invalid_argument for a missing context entry.
    explicit MatchView(const Context& context);
    ~MatchView() override;
    MatchView(const MatchView&) = delete;
    MatchView& operator=(const MatchView&) = delete;

    // MatchDisplay
    void render() override;
    void setFade(float alpha) override { fadeAlpha_ = alpha; }
    void settingChanged(SettingKey key) override;
    void renderReplay() override;
    void attach() override;
    void resetForMatch() override;
    void dispose() override;

    // The break summary with its title, level 0..1.
    void drawBreakSummary(float level);
    void updateAnimations();

    // Opacity of a state's message: it fades in over the first 2 s of the state (squared),
    // never above 0.9, and no more than the fade to black leaves visible.
    static float messageAlpha(float timeInState, float fadeAlpha);

    float fadeAlpha() const { return fadeAlpha_; }
    const FrameSnapshot& liveSnapshot() const { return *liveSnapshot_; }
    // The parts below exist once the view has loaded; std::logic_error before.
    bool loaded() const { return hudFont_ != nullptr; }
    const HudText& possessionText() const { return *requireLoaded(possessionText_.get()); }
    const ScoreDisplay& scoreDisplay() const { return *requireLoaded(scoreDisplay_.get()); }
    const MatchClockDisplay& clockDisplay() const { return *requireLoaded(clockDisplay_.get()); }
    const HudLayout& hudLayout() const { return layout_; }
    const RadarRenderer& radar() const { return *requireLoaded(radar_.get()); }
    bool drawsOnScreenControls() const { return onScreenControls_ != nullptr; }
    const BitmapFont& hudFont() const { return *requireLoaded(hudFont_.get()); }

private:
    // Makes every GL resource the first time; nothing afterwards.
    void load();
    template <typename T>
    static T* requireLoaded(T* part) {
        if (!part) throw std::logic_error("MatchView: its parts exist once it has loaded.");
        return part;
    }
    void bindSnapshot();
    void refreshLayout();
    void drawMarkers();
    void drawHud();
    void drawStateMessage();
    void drawFade();
    void drawRadar();
    void drawOnScreenControls();
    bool isPaused();
    // Contract: attached and not disposed; std::logic_error otherwise.
    void requireUsable(const char* operation) const;

    GameCore& core_;
    GameCamera& camera_;
    ShaderProgram& flatShader_;

    std::unique_ptr<FrameSnapshot> liveSnapshot_;
    std::array<const Vec3*, FrameSnapshot::PLAYERS> playerPositions_{};
    const Vec3* boundCameraTarget_ = nullptr;

    std::unique_ptr<ShaderProgram> worldShader_;
    std::unique_ptr<SpriteBatch> worldBatch_;
    std::unique_ptr<ShapeRenderer> overlayShapes_;
    std::unique_ptr<SpriteBatch> hudBatch_;
    std::unique_ptr<Texture> markerSheet_;
    std::unique_ptr<TextureRegion> markerRegion_;
    std::unique_ptr<PlayerRenderer> playerRenderer_;
    std::unique_ptr<BitmapFont> hudFont_;

    PlayerAnimator animator_;
    HudLayout layout_;
    std::unique_ptr<ScoreDisplay> scoreDisplay_;
    std::unique_ptr<MatchClockDisplay> clockDisplay_;
    std::unique_ptr<StatisticsOverlay> statisticsOverlay_;
    std::unique_ptr<HudText> possessionText_;
    std::unique_ptr<RadarRenderer> radar_;
    bool virtualPadOnly_ = false;
    OnScreenControls* onScreenControls_ = nullptr;  // set only when the view draws them
    std::unique_ptr<OnScreenControlsRenderer> onScreenControlsRenderer_;
    PossessionTracker possession_;

    // The current state's message, fetched once per state (it changes only on entry or
    // when it first appears).

    std::array<float, 4> projectScratch_{};
    float fadeAlpha_ = 0.f;
    float projectedWidth_ = -1.f;   // screen size the pixel projections were made for
    float projectedHeight_ = -1.f;
    bool disposed_ = false;
};

}  // namespace tv
