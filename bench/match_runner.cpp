// Headless match runner: plays matches between teams of the built-in database from fixed
// seeds, as fast as the machine allows, and checks the world after every step. A developer
// tool for soak-testing the engine after a change: every broken invariant is reported with
// the seed that reproduces it, and the exit code is 1 when any broke.
//
//   match_runner [--matches N] [--half-seconds S] [--seed K] [--pads P] [--speed] [--digest] [--quiet]
//
// Match i is played from seed K + i: the seed fixes both random generators, the two teams
// and the scripted pads, so a single match can be replayed with --seed K+i --matches 1.
// With --pads 1 the home side, with --pads 2 both sides are played by a scripted pad that
// runs, passes, shoots and slides into late tackles as a rough human player does; the
// computer alone hardly ever fouls, so only such matches reach the referee's free kicks,
// walls, penalties, cards and sendings-off. With --digest every step's world (ball, players,
// clocks, state) is folded into a hash per match: a change meant to keep every result, such
// as a speed-up, must print the same digests as before.

#include <algorithm>
#include <bit>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "core/support/AudioSink.h"
#include "core/ball/Ball.h"
#include "core/players/BallPlayerContact.h"
#include "core/ball/BallTrajectory.h"
#include "core/match/CardState.h"
#include "core/control/ControllerAssignment.h"
#include "core/control/InputDevice.h"
#include "core/records/Country.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/players/HumanBrain.h"
#include "core/ball/GoalEnd.h"
#include "core/match/GoalState.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchClock.h"
#include "core/match/MatchEvent.h"
#include "core/match/MatchPeriod.h"
#include "core/match/MatchState.h"
#include "core/match/MatchStateId.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/records/PlayerRecord.h"
#include "core/match/RestartStates.h"
#include "core/records/SquadTeam.h"
#include "core/tactics/TacticsFile.h"
#include "data/database/DatabaseBootstrap.h"
#include "data/database/TeamDatabase.h"

namespace {

using tv::GameCore;
using tv::MatchStateId;
using tv::StatKind;

constexpr float kStep = 1.f / 60.f;  // seconds, the shell's fixed step

// Limits of the world checks. In play on the ball is called out as soon as it crosses a
// line, so it stays within a step and the goal depth of the lines; in the 2 s stoppage that
// follows it flies on unchecked (up to about 35 m/s), so it gets a wide band then. Players
// only walk a little beyond the lines (sent off, throw-ins).
constexpr float kPitchWidth = 68.f;      // metres
constexpr float kPitchLength = 105.f;    // metres
constexpr float kBallLiveMargin = 4.f;   // metres beyond the lines, in play on
constexpr float kBallMargin = 75.f;      // metres beyond the lines, in any other state
constexpr float kBallCeiling = 80.f;     // metres
constexpr float kBallFloor = -0.5f;      // metres
constexpr float kPlayerMargin = 15.f;    // metres beyond the lines
// A diving or lying player's z sinks below 0 by design (down to minus his reach).
constexpr float kPlayerFloor = -(tv::Player::kKeeperReach + 0.5f);  // metres
constexpr float kPlayerCeiling = 5.f;    // metres; the highest header jump stays far below
// Unscaled seconds play may stay stopped in one go (from leaving play on until play on
// again, through however many states): long enough for a goal or the half-time break.
constexpr float kMaxStoppedSeconds = 60.f;

// A kick counts as a shot when its straight path crosses the attacked goal line within
// this far of the posts, from at most kShotRange away.
constexpr float kGoalHalfWidth = 3.66f;  // metres, centre to inner post
constexpr float kShotSlack = 1.f;        // metres beyond the posts
constexpr float kShotRange = 35.f;       // metres from the goal line

struct Options {
    int matches = 50;
    int halfSeconds = 180;
    std::uint64_t seed = 1;
    int pads = 0;  // sides played by a scripted pad: none, the home side, or both
    bool speed = false;
    bool digest = false;
    bool quiet = false;
};

void usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: match_runner [--matches N] [--half-seconds S] [--seed K] [--pads P] [--speed] [--digest] [--quiet]\n"
                 "  --matches N       matches to play (default 50)\n"
                 "  --half-seconds S  real seconds of open play per half (default 180)\n"
                 "  --seed K          seed of the first match; match i uses K + i (default 1)\n"
                 "  --pads P          sides on a scripted pad: 0 none, 1 home, 2 both (default 0)\n"
                 "  --speed           print the steps per second reached\n"
                 "  --digest          print a hash of every step's world per match\n"
                 "  --quiet           print only the summary and the broken invariants\n");
}

bool parseNumber(std::string_view text, long long min, long long max, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const std::string copy(text);
    errno = 0;
    const long long v = std::strtoll(copy.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

// False (after a message) on a bad command line.
bool parseOptions(int argc, char** argv, Options& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](long long min, long long max, long long& out) {
            if (i + 1 >= argc || !parseNumber(argv[i + 1], min, max, out)) {
                std::fprintf(stderr, "match_runner: %s needs a number from %lld to %lld\n", argv[i], min, max);
                return false;
            }
            ++i;
            return true;
        };
        long long v = 0;
        if (arg == "--matches") {
            if (!value(1, 1000000, v)) return false;
            options.matches = static_cast<int>(v);
        } else if (arg == "--half-seconds") {
            if (!value(1, 2700, v)) return false;
            options.halfSeconds = static_cast<int>(v);
        } else if (arg == "--seed") {
            if (!value(0, 1LL << 62, v)) return false;
            options.seed = static_cast<std::uint64_t>(v);
        } else if (arg == "--pads") {
            if (!value(0, 2, v)) return false;
            options.pads = static_cast<int>(v);
        } else if (arg == "--speed") {
            options.speed = true;
        } else if (arg == "--digest") {
            options.digest = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
            return true;
        } else {
            std::fprintf(stderr, "match_runner: unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

std::uint64_t splitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

GameCore::Seeds seedsOf(std::uint64_t seed) { return {seed, splitMix(seed ^ 0x5eed5eed5eed5eedull)}; }

// A working copy of the built-in database in a private temporary folder, so that opening
// the files (read-write) can never touch the built-in ones; removed again at exit.
class Database {
public:
    Database() {
        namespace fs = std::filesystem;
        folder_ = fs::temp_directory_path() / ("torvanta-match-runner-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        const fs::path assets = TORVANTA_ASSETS_DIR;
        tv::DatabaseBootstrap bootstrap({assets / "database" / "teams", assets / "database" / "players"},
                                        {folder_ / "teams", folder_ / "players"});
        db_ = bootstrap.run();
        for (const tv::TeamRecord* team : db_->teamFile().teams()) teams_.push_back(team->index);
    }
    ~Database() {
        db_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    int teamCount() const { return static_cast<int>(teams_.size()); }
    int teamIndex(int i) const { return teams_.at(static_cast<std::size_t>(i)); }
    void read(tv::SquadTeam& team, int index) { db_->readTeamWithSquad(team, index); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<tv::TeamDatabase> db_;
    std::vector<int> teams_;
};

tv::TacticsFile loadTactics() {
    const std::string path = std::string(TORVANTA_ASSETS_DIR) + "/" + std::string(tv::TacticsFile::kResourceName);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return tv::TacticsFile::read(bytes, path);
}

// Counts the woodwork; the engine plays every other sound into the void.
class CountingAudio : public tv::NullAudio {
public:
    int posts = 0;

protected:
    void playNow(tv::SoundId sound, float) override { posts += sound == tv::SoundId::HIT_POST ? 1 : 0; }
};

// A pad whose buttons and stick the script sets; each poll advances the buttons as a real
// controller's do.
class ScriptedPad : public tv::InputDevice {
public:
    explicit ScriptedPad(int index) : InputDevice(index) {}
    void hold(tv::PadAction action, bool down) { held_[static_cast<std::size_t>(tv::ordinal(action))] = down; }
    void setStick(float x, float y) { stick_.set(x, y, 0.f); }
    bool isCentred() const override { return stick_.isZeroXY(); }
    void poll(float) override {
        for (tv::PadAction a : tv::kPadActions) advanceButton(a, held_[static_cast<std::size_t>(tv::ordinal(a))]);
    }
    void getDirection(tv::Vec3& out) const override { out.setXY(stick_.x, stick_.y); }

private:
    std::array<bool, tv::kPadActionCount> held_{};
    tv::Vec3 stick_;
};

// Plays one side on a pad as a rough human does, from its own seeded generator: with the
// ball it runs at the attacked goal, passes now and then and shoots from 30 m in; without
// it, it chases the ball, switches to a closer player and slides in when the ball carrier
// is close, often too late.
class PadScript {
public:
    // Chances per step (60 steps a second).
    static constexpr double kPassChance = 1.0 / 80.0;
    static constexpr double kShootChance = 1.0 / 25.0;
    static constexpr double kTackleChance = 1.0 / 60.0;
    static constexpr int kTackleRest = 900;      // steps after a tackle before the next (15 s)
    static constexpr double kSwitchChance = 1.0 / 40.0;
    static constexpr float kShootRange = 30.f;   // metres from the attacked goal line
    static constexpr float kTackleRange = 2.5f;  // metres to the ball carrier or the ball
    static constexpr float kSwitchRange = 15.f;  // metres from the ball: farther asks for another player

    PadScript(GameCore& core, int team, int padIndex, std::uint64_t seed)
        : core_(core), team_(team), pad_(padIndex), random_(seed) {}

    ScriptedPad& pad() { return pad_; }
    int tackles() const { return tackles_; }

    void step() {
        for (int a = 0; a < static_cast<int>(tv::kPadActionCount); ++a) {
            if (pressing_[static_cast<std::size_t>(a)] > 0) --pressing_[static_cast<std::size_t>(a)];
            // The last two steps of a press are released, so the next press is a fresh one.
            pad_.hold(tv::kPadActions[static_cast<std::size_t>(a)], pressing_[static_cast<std::size_t>(a)] > 2);
        }
        tv::MatchTeam& team = core_.teams().team(team_);
        const tv::Player* held = controlled(team);
        if (!core_.isPlayOn()) {
            // A human takes his restarts with a pass, and ends the break at half time with
            // one too; the script does so after a moment's thought.
            pad_.setStick(0.f, 0.f);
            if (++idle_ % 90 == 0) press(tv::PadAction::PASS, 4);
            return;
        }
        idle_ = 0;
        if (held == nullptr) {
            pad_.setStick(0.f, 0.f);
            return;
        }
        const tv::Vec3& ball = core_.ballPosition();
        const tv::Player* owner = core_.ai().owner();
        const float goalY = team.goalEnd() == tv::GoalEnd::UP_FIELD ? 0.f : kPitchLength;
        const tv::Vec3& at = held->getPosition();
        if (owner == held) {
            steer(kPitchWidth / 2.f + wobble_ - at.x, goalY - at.y);
            if (std::fabs(goalY - at.y) < kShootRange && chance(kShootChance)) {
                press(tv::PadAction::SHOOT, 6 + static_cast<int>(random_() % 20));
            } else if (chance(kPassChance)) {
                press(tv::PadAction::PASS, 3);
            }
            if (chance(1.0 / 90.0)) wobble_ = static_cast<float>(static_cast<int>(random_() % 31) - 15);
            return;
        }
        steer(ball.x - at.x, ball.y - at.y);
        // Nobody slides into a goalkeeper holding the ball.
        const bool opponentsBall = owner != nullptr && &owner->team() != &team && !owner->isGoalkeeper();
        const tv::Player* last = core_.ai().lastOwner();
        const bool justLost = owner == nullptr && last != nullptr && &last->team() != &team && !last->isGoalkeeper();
        const float toBall = std::hypot(ball.x - at.x, ball.y - at.y);
        if (sinceTackle_ < kTackleRest) ++sinceTackle_;
        if ((opponentsBall || justLost) && toBall < kTackleRange && sinceTackle_ >= kTackleRest &&
            chance(kTackleChance)) {
            press(tv::PadAction::CHIP_OR_SLIDING_TACKLE, 2);
            ++tackles_;
            sinceTackle_ = 0;
        } else if (toBall > kSwitchRange && chance(kSwitchChance)) {
            press(tv::PadAction::SWITCH_PLAYER, 2);
        }
    }

private:
    const tv::Player* controlled(const tv::MatchTeam& team) const {
        if (!team.hasHumanBrains()) return nullptr;
        const tv::PlayerBrain* brain = team.humanBrains().front().get();
        for (const tv::Player* p : team.active()) {
            if (p->brain == brain) return p;
        }
        return nullptr;
    }

    // The stick that the camera turns into the pitch direction (dx, dy): the camera turns
    // the stick by an orthogonal map, so its transpose turns the direction back.
    void steer(float dx, float dy) {
        const float length = std::hypot(dx, dy);
        if (!(length > 0.01f)) {
            pad_.setStick(0.f, 0.f);
            return;
        }
        tv::Vec3 sx(1.f, 0.f, 0.f);
        tv::Vec3 sy(0.f, 1.f, 0.f);
        core_.camera().takeDirection(sx);
        core_.camera().takeDirection(sy);
        pad_.setStick((sx.x * dx + sx.y * dy) / length, (sy.x * dx + sy.y * dy) / length);
    }

    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }
    void press(tv::PadAction action, int steps) {
        int& left = pressing_[static_cast<std::size_t>(tv::ordinal(action))];
        if (left == 0) left = steps + 2;
    }

    GameCore& core_;
    int team_;
    ScriptedPad pad_;
    std::mt19937_64 random_;
    std::array<int, tv::kPadActionCount> pressing_{};
    float wobble_ = 0.f;  // metres beside the goal's centre the carrier runs at
    int idle_ = 0;        // steps out of play on
    int sinceTackle_ = kTackleRest;
    int tackles_ = 0;
};

struct PerTeam {
    int v[2] = {0, 0};
    int& operator[](int i) { return v[i]; }
    int operator[](int i) const { return v[i]; }
    int sum() const { return v[0] + v[1]; }
};

struct MatchResult {
    std::uint64_t seed = 0;
    bool ended = false;
    int breaks = 0;
    long steps = 0;
    double wallSeconds = 0.0;
    float realSeconds = 0.f;
    std::uint64_t digest = 1469598103934665603ull;  // FNV-1a over every step's world
    PerTeam goals, shots, onGoal, corners, fouls, yellow, secondYellow, red;
    PerTeam throwIns, freeKicks, penalties, goalKicks;
    PerTeam walls;     // free kicks close enough to the attacked goal for a wall
    PerTeam sentOff;   // players sent off (red or second yellow)
    PerTeam tackles;   // sliding tackles the scripted pads asked for
    int goalsAtY0 = 0;  // into the goal on the line y = 0
    int goalsAtY105 = 0;  // into the goal on the line y = 105
    int ownGoals = 0;
    int posts = 0;
    int possessionHome = 50;
    float ballOutside = 0.f;    // furthest horizontal distance outside the lines, metres
    MatchStateId ballOutsideState = MatchStateId::PLAY_ON;
    float ballOutsideLive = 0.f;  // the same in play on, metres
    float ballHighest = 0.f;    // metres
    float playerOutside = 0.f;  // metres
    float playerLowest = 0.f;   // metres
    float playerHighest = 0.f;  // metres
    float longestStop = 0.f;    // longest stretch out of play on, seconds
    MatchStateId longestStopState = MatchStateId::STOPPAGE;  // the restart or break it led to
};

float outsidePitch(const tv::Vec3& p) {
    const float dx = std::max({0.f, -p.x, p.x - kPitchWidth});
    const float dy = std::max({0.f, -p.y, p.y - kPitchLength});
    return std::max(dx, dy);
}

std::string minuteText(const tv::MatchTime& t) {
    const int length = tv::lengthMinutes(t.period);
    const int start = tv::startMinute(t.period);
    if (t.minute > length) return std::to_string(start + length) + "+" + std::to_string(t.minute - length) + "'";
    return std::to_string(start + t.minute) + "'";
}

std::string playerName(const tv::Player* p) {
    if (p == nullptr || p->record() == nullptr) return "nobody";
    return p->record()->shortName;
}

std::string stateName(MatchStateId id) { return std::string(tv::name(id)); }

// Plays one match and checks it step by step; prints its lines unless quiet.
class MatchRun {
public:
    MatchRun(const Options& options, Database& db, const tv::TacticsFile& tactics, int number, std::uint64_t seed)
        : options_(options), number_(number) {
        result_.seed = seed;
        const std::uint64_t pick = splitMix(seed);
        const int n = db.teamCount();
        const int home = static_cast<int>(pick % static_cast<std::uint64_t>(n));
        const int away = static_cast<int>((static_cast<std::uint64_t>(home) + 1 +
                                           (pick >> 32) % static_cast<std::uint64_t>(n - 1)) %
                                          static_cast<std::uint64_t>(n));
        db.read(home_, db.teamIndex(home));
        db.read(away_, db.teamIndex(away));

        tv::GameConfig::get().reset();
        tv::GameConfig::get().halfLengthSeconds = options.halfSeconds;
        core_ = std::make_unique<GameCore>(seedsOf(seed));
        core_->attachListeners(nullptr, &audio_, nullptr);
        core_->setTactics(tactics);
        core_->teams().team(0).setRecord(&home_);
        core_->teams().team(1).setRecord(&away_);
        for (int t = 0; t < options.pads; ++t) {
            scripts_.push_back(std::make_unique<PadScript>(*core_, t, t, splitMix(seed ^ (0x9ad0ull + t))));
        }
    }
    ~MatchRun() {
        // The sink reads the core's clock: the core goes first.
        core_.reset();
    }
    MatchRun(const MatchRun&) = delete;
    MatchRun& operator=(const MatchRun&) = delete;

    MatchResult play() {
        const long cap = static_cast<long>((6.0 * options_.halfSeconds + 1200.0) / kStep);
        const auto start = std::chrono::steady_clock::now();
        try {
            tv::ControllerAssignment assignment;
            std::vector<tv::ControllerAssignment::Entry> entries;
            std::vector<tv::InputDevice*> devices;
            for (std::size_t t = 0; t < scripts_.size(); ++t) {
                entries.emplace_back(&scripts_[t]->pad(), t == 0 ? tv::TeamSide::HOME : tv::TeamSide::AWAY);
                devices.push_back(&scripts_[t]->pad());
            }
            assignment.setAssignments(entries);
            core_->startMatch(assignment, devices);
            lastState_ = core_->state().id();
            kickCount_ = core_->trajectory().kickCount();
            bool fatal = false;
            while (core_->isRunning() && !fatal) {
                if (result_.steps >= cap) {
                    broke("cap", "the match did not end within " + std::to_string(cap) + " steps");
                    fatal = true;
                    break;
                }
                before_ = core_->clock().matchTime();
                for (const auto& script : scripts_) script->step();
                for (int t = 0; t < 2; ++t) foulsBefore_[t] = core_->stats().get(t).get(StatKind::FOULS);
                core_->update(kStep);
                ++result_.steps;
                fatal = !checkStep();
                if (options_.digest) digestStep();
            }
            if (!fatal) checkEnd();
        } catch (const std::exception& e) {
            broke("exception", std::string("the engine threw: ") + e.what());
        }
        result_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        collectStats();
        if (!options_.quiet) printMatch();
        return result_;
    }

private:
    void mix(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            result_.digest ^= (v >> (8 * i)) & 0xffu;
            result_.digest *= 1099511628211ull;
        }
    }
    void mix(float f) { mix(std::bit_cast<std::uint32_t>(f)); }
    void mix(const tv::Vec3& v) {
        mix(v.x);
        mix(v.y);
        mix(v.z);
    }

    // The bits of the whole moving world, so that a single differing rounding shows.
    void digestStep() {
        GameCore& core = *core_;
        mix(core.ballPosition());
        mix(core.ball().getVelocity());
        for (int i = 0; i < core.contact().playerCount(); ++i) {
            const tv::Player& p = core.contact().playerAt(i);
            mix(p.getPosition());
            mix(p.getVelocity());
        }
        mix(core.matchTime());
        mix(core.realTime());
        mix(core.clock().totalClock());
        mix(static_cast<std::uint32_t>(core.state().id()));
        mix(static_cast<std::uint32_t>(core.trajectory().kickCount()));
    }

    // Every invariant after one step; false when the match cannot go on meaningfully.
    bool checkStep() {
        GameCore& core = *core_;
        const tv::Vec3& ball = core.ballPosition();
        const tv::Vec3& ballVelocity = core.ball().getVelocity();
        if (!ball.isValid() || !ballVelocity.isValid()) {
            broke("nan", "the ball's position or velocity is NaN");
            return false;
        }
        for (int i = 0; i < core.contact().playerCount(); ++i) {
            const tv::Player& p = core.contact().playerAt(i);
            if (!p.getPosition().isValid() || !p.getVelocity().isValid()) {
                broke("nan", "player " + p.toString() + " (" + playerName(&p) + ") has a NaN position or velocity");
                return false;
            }
        }
        if (std::isnan(core.matchTime()) || std::isnan(core.realTime()) || std::isnan(core.clock().totalClock())) {
            broke("nan", "a match time is NaN");
            return false;
        }

        // After the whistle that ends a period the ball is dead and rolls on unchecked
        // until the next kick-off places it; only its NaN check applies then.
        const MatchStateId id = core.state().id();
        if (id == MatchStateId::PERIOD_END) ballDead_ = true;
        if (id == MatchStateId::KICK_OFF) ballDead_ = false;
        const float ballOut = outsidePitch(ball);
        const bool playOn = id == MatchStateId::PLAY_ON;
        if (!ballDead_) {
            if (ballOut > result_.ballOutside) result_.ballOutsideState = id;
            result_.ballOutside = std::max(result_.ballOutside, ballOut);
            if (playOn) result_.ballOutsideLive = std::max(result_.ballOutsideLive, ballOut);
            result_.ballHighest = std::max(result_.ballHighest, ball.z);
        }
        if (!ballDead_ && (ballOut > (playOn ? kBallLiveMargin : kBallMargin) || ball.z > kBallCeiling ||
                           ball.z < kBallFloor)) {
            brokeOnce(ballAway_, "ball", "the ball is far from the pitch at " + text(ball));
        }
        for (int i = 0; i < core.contact().playerCount(); ++i) {
            const tv::Player& p = core.contact().playerAt(i);
            if (p.isSentOff()) continue;  // parked far off the pitch; checked to stay off elsewhere
            const tv::Vec3& at = p.getPosition();
            const float out = outsidePitch(at);
            result_.playerOutside = std::max(result_.playerOutside, out);
            result_.playerLowest = std::min(result_.playerLowest, at.z);
            result_.playerHighest = std::max(result_.playerHighest, at.z);
            if (out > kPlayerMargin || at.z < kPlayerFloor || at.z > kPlayerCeiling) {
                brokeOnce(playerAway_, "player",
                          "player " + p.toString() + " (" + playerName(&p) + ") is far from the pitch at " + text(at));
            }
        }

        checkFoulsAndSendingsOff();
        if (id != lastState_) entered(id);
        // A state that re-enters itself restarts its own timer, so the stretch is timed here.
        if (id != MatchStateId::PLAY_ON) {
            // Named after the restart or break it leads to, not the whistle's stoppage.
            if (lastState_ == MatchStateId::PLAY_ON || stopBegan_ == MatchStateId::STOPPAGE) stopBegan_ = id;
            const float t = core.realTime() - stoppedSince_;
            if (t > result_.longestStop) {
                result_.longestStop = t;
                result_.longestStopState = stopBegan_;
            }
            if (t > kMaxStoppedSeconds && !stuckReported_) {
                stuckReported_ = true;
                broke("stuck", "play has been stopped for more than " +
                                   std::to_string(static_cast<int>(kMaxStoppedSeconds)) + " s, now in " +
                                   stateName(id));
            }
        } else {
            stuckReported_ = false;
            stoppedSince_ = core.realTime();
        }

        lastState_ = id;

        const std::int32_t kicks = core.trajectory().kickCount();
        if (kicks != kickCount_) {
            kickCount_ = kicks;
            countShot();
        }
        return true;
    }

    // A foul the referee stopped play for is counted when he whistles; the next restart
    // must be the free kick or penalty he gave the fouled side. A player sent off stays off.
    void checkFoulsAndSendingsOff() {
        GameCore& core = *core_;
        for (int t = 0; t < 2; ++t) {
            const int fouls = core.stats().get(t).get(StatKind::FOULS);
            if (fouls == foulsBefore_[t]) continue;
            if (fouls != foulsBefore_[t] + 1 || pendingFoul_ >= 0) {
                broke("foul", "a foul for which no restart was taken yet was followed by another");
            }
            pendingFoul_ = t;
            pendingFoulClock_ = clockText();
        }
        for (int i = 0; i < core.contact().playerCount(); ++i) {
            const tv::Player& p = core.contact().playerAt(i);
            if (p.isSentOff() && sentOff_.insert(&p).second) {
                ++result_.sentOff[p.team().index()];
                line(clockText() + " SENT OFF " + playerName(&p) + " (" + teamName(p.team().index()) + ")");
            }
        }
        for (const tv::Player* p : sentOff_) {
            const auto& active = p->team().active();
            if (!p->isSentOff() || std::find(active.begin(), active.end(), p) != active.end()) {
                brokeOnce(sentOffBack_, "sent off",
                          "player " + p->toString() + " (" + playerName(p) + ") is back after being sent off");
            }
        }
    }

    // The restart that follows a pending foul.
    void checkFoulRestart(MatchStateId id) {
        if (pendingFoul_ < 0) return;
        const int fouled = 1 - pendingFoul_;
        tv::MatchStates& states = core_->states();
        const tv::RestartState* restart = nullptr;
        if (id == MatchStateId::FREE_KICK) restart = &states.freeKick();
        if (id == MatchStateId::PENALTY) restart = &states.penaltyKick();
        if (restart == nullptr || restart->team() != &core_->teams().team(fouled)) {
            broke("foul", "the foul of " + sideName(pendingFoul_) + " at " + pendingFoulClock_ + " was followed by " +
                              stateName(id) + " for " +
                              (restart && restart->team() ? sideName(restart->team()->index()) : std::string("?")) +
                              " instead of a free kick or penalty for " + sideName(fouled));
        }
        pendingFoul_ = -1;
    }

    void entered(MatchStateId id) {
        GameCore& core = *core_;
        switch (id) {
            case MatchStateId::FREE_KICK:
            case MatchStateId::PENALTY:
            case MatchStateId::THROW_IN:
            case MatchStateId::GOAL_KICK:
            case MatchStateId::CORNER:
            case MatchStateId::KICK_OFF:
            case MatchStateId::PLAY_ON:
            case MatchStateId::GOAL:
            case MatchStateId::PERIOD_END:
                checkFoulRestart(id);
                break;
            default:
                break;  // the stoppage and the card come between a foul and its restart
        }
        tv::MatchStates& states = core.states();
        auto teamOf = [](const tv::MatchTeam* team) { return team == nullptr ? -1 : team->index(); };
        switch (id) {
            case MatchStateId::GOAL: {
                const tv::MatchEvent& event = states.goal().event();
                const tv::MatchTeam* scoring = nullptr;
                for (int t = 0; t < 2; ++t) {
                    if (core.teams().team(t).record() == event.team) scoring = &core.teams().team(t);
                }
                if (scoring == nullptr) {
                    broke("goal", "a goal event names no team of the match");
                    break;
                }
                ++eventGoals_[scoring->index()];
                result_.ownGoals += event.ownGoal ? 1 : 0;
                // The goal the scoring team attacks must be the one the ball is in. Where the
                // shot came from says nothing: an own goal may come from the other half.
                const bool atY0 = scoring->goalEnd() == tv::GoalEnd::UP_FIELD;
                (atY0 ? result_.goalsAtY0 : result_.goalsAtY105) += 1;
                const tv::Vec3& ball = core.ballPosition();
                if (atY0 != (ball.y < kPitchLength / 2.f)) {
                    broke("goal", "a goal for " + sideName(scoring->index()) + " was scored at its own end, ball at " +
                                      text(ball) + ", shot from " + text(event.position));
                }
                line(minuteText(event.time) + " GOAL " + teamName(scoring->index()) + ", " +
                     playerName(states.goal().scorer()) + (event.ownGoal ? " (own goal)" : "") + ", into the y=" +
                     (atY0 ? "0" : "105") + " goal from " + fixed(event.value, 1) + " m, " + score());
                break;
            }
            case MatchStateId::CARD: {
                const tv::CardState& card = states.card();
                const tv::Player* p = card.player();
                line(clockText() + " " + std::string(tv::text(card.cardType())) + " " + playerName(p) +
                     (p ? " (" + teamName(p->team().index()) + ")" : ""));
                break;
            }
            case MatchStateId::PENALTY: {
                const int t = teamOf(states.penaltyKick().team());
                if (t >= 0) ++result_.penalties[t];
                line(clockText() + " PENALTY for " + (t >= 0 ? teamName(t) : std::string("?")));
                break;
            }
            case MatchStateId::THROW_IN:
                if (const int t = teamOf(states.throwIn().team()); t >= 0) ++result_.throwIns[t];
                break;
            case MatchStateId::FREE_KICK:
                if (const int t = teamOf(states.freeKick().team()); t >= 0) {
                    ++result_.freeKicks[t];
                    const tv::Vec3& spot = states.freeKick().spot();
                    const tv::Vec3& goal = states.freeKick().attackedGoalCentre();
                    if (std::hypot(spot.x - goal.x, spot.y - goal.y) < tv::FreeKickState::kWallRange) {
                        ++result_.walls[t];
                    }
                }
                break;
            case MatchStateId::GOAL_KICK:
                if (const int t = teamOf(states.goalKick().team()); t >= 0) ++result_.goalKicks[t];
                break;
            case MatchStateId::PERIOD_END: {
                // Before the last period the referee has already moved the clock on.
                const tv::MatchTime now = core.clock().matchTime();
                const tv::MatchTime ended = now.period == before_.period ? now : before_;
                line(minuteText(ended) + " END OF " + std::string(tv::name(ended.period)) + " " + score());
                break;
            }
            default:
                break;
        }
    }

    // A kick towards the goal its team attacks, close enough to be a shot.
    void countShot() {
        GameCore& core = *core_;
        const tv::Player* kicker = core.ai().lastOwner();
        if (kicker == nullptr || kicker->isGoalkeeper()) return;
        const tv::Vec3& ball = core.ballPosition();
        const tv::Vec3& v = core.ball().getVelocity();
        const float lineY = kicker->team().goalEnd() == tv::GoalEnd::UP_FIELD ? 0.f : kPitchLength;
        const float dy = lineY - ball.y;
        if (!(v.y * dy > 0.f) || std::fabs(dy) > kShotRange) return;
        const float x = ball.x + v.x * dy / v.y;
        if (std::fabs(x - kPitchWidth / 2.f) <= kGoalHalfWidth + kShotSlack) ++result_.shots[kicker->team().index()];
    }

    void checkEnd() {
        GameCore& core = *core_;
        result_.ended = !core.isRunning();
        if (pendingFoul_ >= 0) broke("foul", "the foul at " + pendingFoulClock_ + " was never restarted");
        for (int t = 0; t < 2; ++t) {
            const tv::TeamStats& s = core.stats().get(t);
            const int cards = s.get(StatKind::RED_CARDS) + s.get(StatKind::SECOND_YELLOW_CARDS);
            if (cards != result_.sentOff[t]) {
                broke("sent off", std::to_string(result_.sentOff[t]) + " players of " + sideName(t) +
                                      " were sent off, the statistics count " + std::to_string(cards) +
                                      " red and second yellow cards");
            }
        }
        if (core.clock().period() != tv::MatchPeriod::SECOND_HALF || !core.clock().isTimeUp()) {
            broke("end", "the match stopped in " + std::string(tv::name(core.clock().period())) +
                             " before its time was up");
        }
        for (int t = 0; t < 2; ++t) {
            const int counted = core.stats().get(t).get(StatKind::GOALS);
            if (counted != eventGoals_[t]) {
                broke("goal", "the statistics count " + std::to_string(counted) + " goals for " + sideName(t) +
                                  ", the goal events " + std::to_string(eventGoals_[t]));
            }
        }
    }

    void collectStats() {
        GameCore& core = *core_;
        const tv::MatchStats& stats = core.stats();
        for (int t = 0; t < 2; ++t) {
            const tv::TeamStats& s = stats.get(t);
            result_.goals[t] = s.get(StatKind::GOALS);
            result_.onGoal[t] = s.get(StatKind::SHOTS_ON_GOAL);
            result_.corners[t] = s.get(StatKind::CORNER_KICKS);
            result_.fouls[t] = s.get(StatKind::FOULS);
            result_.yellow[t] = s.get(StatKind::YELLOW_CARDS);
            result_.secondYellow[t] = s.get(StatKind::SECOND_YELLOW_CARDS);
            result_.red[t] = s.get(StatKind::RED_CARDS);
        }
        result_.possessionHome = stats.possessionPercent(0);
        result_.realSeconds = core.clock().totalReal();
        result_.posts = audio_.posts;
        for (const auto& script : scripts_) {
            result_.tackles[&script == &scripts_.front() ? 0 : 1] = script->tackles();
        }
    }

    void printMatch() const {
        const MatchResult& r = result_;
        std::printf("match %d  seed %llu  %s %d:%d %s%s\n", number_, static_cast<unsigned long long>(r.seed),
                    teamName(0).c_str(), r.goals[0], r.goals[1], teamName(1).c_str(), r.ended ? "" : "  (NOT ENDED)");
        std::printf("  %ld steps, %.1f s of match play, %.3f s wall", r.steps, r.realSeconds, r.wallSeconds);
        if (options_.speed && r.wallSeconds > 0.0) {
            std::printf(", %.0f steps/s", static_cast<double>(r.steps) / r.wallSeconds);
        }
        std::printf("\n");
        if (options_.digest) std::printf("  digest           %016llx\n", static_cast<unsigned long long>(r.digest));
        auto pair = [](const char* label, const PerTeam& v) { std::printf("  %-16s %3d : %-3d\n", label, v[0], v[1]); };
        pair("goals", r.goals);
        pair("shots", r.shots);
        pair("shots on goal", r.onGoal);
        std::printf("  %-16s %3d%%: %d%%\n", "possession", r.possessionHome, 100 - r.possessionHome);
        pair("corner kicks", r.corners);
        pair("fouls", r.fouls);
        pair("yellow cards", r.yellow);
        pair("second yellows", r.secondYellow);
        pair("red cards", r.red);
        pair("throw-ins", r.throwIns);
        pair("free kicks", r.freeKicks);
        pair("with a wall", r.walls);
        pair("penalties", r.penalties);
        pair("sent off", r.sentOff);
        pair("goal kicks", r.goalKicks);
        pair("pad tackles", r.tackles);
        std::printf("  %-16s %3d\n", "woodwork", r.posts);
        for (const std::string& e : events_) std::printf("  %s\n", e.c_str());
        std::fflush(stdout);
    }

    void broke(const char* kind, const std::string& what) {
        ++result_.breaks;
        GameCore& core = *core_;
        std::string where;
        try {
            where = " (step " + std::to_string(result_.steps) + ", " + clockText() + ", state " +
                    stateName(core.state().id()) + ")";
        } catch (...) {
        }
        std::fprintf(stderr, "INVARIANT BROKEN [%s] seed %llu, match %d: %s%s\n", kind,
                     static_cast<unsigned long long>(result_.seed), number_, what.c_str(), where.c_str());
        events_.push_back(std::string("INVARIANT BROKEN [") + kind + "]: " + what + where);
    }

    // Once per kind and match, so a ball that stays away does not flood the output.
    void brokeOnce(bool& reported, const char* kind, const std::string& what) {
        if (reported) return;
        reported = true;
        broke(kind, what);
    }

    void line(const std::string& text) { events_.push_back(text); }

    std::string clockText() const {
        return minuteText(core_->clock().matchTime());
    }
    std::string score() const {
        const tv::MatchStats& s = core_->stats();
        return std::to_string(s.get(0).get(StatKind::GOALS)) + ":" + std::to_string(s.get(1).get(StatKind::GOALS));
    }
    std::string teamName(int t) const {
        const tv::SquadTeam& team = t == 0 ? home_ : away_;
        return team.name + " (" + std::string(tv::name(team.country)) + " " + std::to_string(team.division + 1) + ")";
    }
    static std::string sideName(int t) { return t == 0 ? "home" : "away"; }
    static std::string fixed(float v, int decimals) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
        return buf;
    }
    static std::string text(const tv::Vec3& v) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                      static_cast<double>(v.z));
        return buf;
    }

    const Options& options_;
    int number_;
    tv::PlainSquadTeam home_;
    tv::PlainSquadTeam away_;
    CountingAudio audio_;
    std::unique_ptr<GameCore> core_;
    std::vector<std::unique_ptr<PadScript>> scripts_;
    MatchResult result_;
    std::vector<std::string> events_;
    PerTeam eventGoals_;
    MatchStateId lastState_ = MatchStateId::STOPPAGE;
    tv::MatchTime before_;  // the clock before the current step
    std::int32_t kickCount_ = 0;
    bool ballDead_ = false;
    bool ballAway_ = false;
    bool playerAway_ = false;
    bool stuckReported_ = false;
    bool sentOffBack_ = false;
    int foulsBefore_[2] = {0, 0};
    int pendingFoul_ = -1;  // the side whose foul awaits its restart
    std::string pendingFoulClock_;
    std::set<const tv::Player*> sentOff_;
    float stoppedSince_ = 0.f;  // unscaled match time of the last step in play on
    MatchStateId stopBegan_ = MatchStateId::KICK_OFF;
};

void printSummary(const Options& options, const std::vector<MatchResult>& results, double totalWall) {
    const int n = static_cast<int>(results.size());
    int ended = 0, breaks = 0, homeWins = 0, draws = 0, awayWins = 0, atY0 = 0, atY105 = 0, own = 0, posts = 0;
    PerTeam goals, shots, onGoal, corners, fouls, yellow, secondYellow, red, throwIns, freeKicks, penalties, goalKicks;
    PerTeam walls, sentOff, tackles;
    int possMin = 100, possMax = 0;
    double possSum = 0.0, realSum = 0.0, wallMin = 1e30, wallMax = 0.0;
    long steps = 0;
    float ballOutside = 0.f, ballHighest = 0.f, playerOutside = 0.f, longestStop = 0.f;
    float playerLowest = 0.f, playerHighest = 0.f, ballOutsideLive = 0.f;
    std::uint64_t ballOutsideSeed = 0;
    MatchStateId ballOutsideState = MatchStateId::PLAY_ON;
    MatchStateId longestStopState = MatchStateId::STOPPAGE;
    std::uint64_t longestStopSeed = 0;
    std::uint64_t slowestSeed = 0;
    std::vector<std::uint64_t> brokenSeeds;
    auto add = [](PerTeam& sum, const PerTeam& v) {
        sum[0] += v[0];
        sum[1] += v[1];
    };
    for (const MatchResult& r : results) {
        ended += r.ended ? 1 : 0;
        breaks += r.breaks;
        if (r.breaks > 0) brokenSeeds.push_back(r.seed);
        homeWins += r.goals[0] > r.goals[1] ? 1 : 0;
        draws += r.goals[0] == r.goals[1] ? 1 : 0;
        awayWins += r.goals[0] < r.goals[1] ? 1 : 0;
        atY0 += r.goalsAtY0;
        atY105 += r.goalsAtY105;
        own += r.ownGoals;
        posts += r.posts;
        add(goals, r.goals);
        add(shots, r.shots);
        add(onGoal, r.onGoal);
        add(corners, r.corners);
        add(fouls, r.fouls);
        add(yellow, r.yellow);
        add(secondYellow, r.secondYellow);
        add(red, r.red);
        add(throwIns, r.throwIns);
        add(freeKicks, r.freeKicks);
        add(penalties, r.penalties);
        add(goalKicks, r.goalKicks);
        add(walls, r.walls);
        add(sentOff, r.sentOff);
        add(tackles, r.tackles);
        possMin = std::min(possMin, r.possessionHome);
        possMax = std::max(possMax, r.possessionHome);
        possSum += r.possessionHome;
        realSum += r.realSeconds;
        wallMin = std::min(wallMin, r.wallSeconds);
        if (r.wallSeconds > wallMax) {
            wallMax = r.wallSeconds;
            slowestSeed = r.seed;
        }
        steps += r.steps;
        ballOutsideLive = std::max(ballOutsideLive, r.ballOutsideLive);
        if (r.ballOutside > ballOutside) {
            ballOutside = r.ballOutside;
            ballOutsideSeed = r.seed;
            ballOutsideState = r.ballOutsideState;
        }
        ballHighest = std::max(ballHighest, r.ballHighest);
        playerOutside = std::max(playerOutside, r.playerOutside);
        playerLowest = std::min(playerLowest, r.playerLowest);
        playerHighest = std::max(playerHighest, r.playerHighest);
        if (r.longestStop > longestStop) {
            longestStop = r.longestStop;
            longestStopState = r.longestStopState;
            longestStopSeed = r.seed;
        }
    }
    const double per = n > 0 ? 1.0 / n : 0.0;
    std::printf("\n=== %d matches, halves of %d s, seeds %llu..%llu ===\n", n, options.halfSeconds,
                static_cast<unsigned long long>(options.seed),
                static_cast<unsigned long long>(options.seed + static_cast<std::uint64_t>(n) - 1));
    static const char* const kKinds[] = {"computer against computer", "scripted pad against computer",
                                         "scripted pad against scripted pad"};
    std::printf("sides               %s\n", kKinds[options.pads]);
    std::printf("matches ended       %d of %d\n", ended, n);
    std::printf("invariant breaks    %d", breaks);
    if (!brokenSeeds.empty()) {
        std::printf("  (seeds");
        for (std::uint64_t s : brokenSeeds) std::printf(" %llu", static_cast<unsigned long long>(s));
        std::printf(")");
    }
    std::printf("\n");
    std::printf("results             home wins %d, draws %d, away wins %d\n", homeWins, draws, awayWins);
    std::printf("goals               %d (home %d, away %d; into the y=0 goal %d, into the y=105 goal %d; own goals %d)"
                ", %.2f per match\n",
                goals.sum(), goals[0], goals[1], atY0, atY105, own, goals.sum() * per);
    auto row = [&](const char* label, const PerTeam& v) {
        std::printf("%-19s %d (home %d, away %d), %.2f per match\n", label, v.sum(), v[0], v[1], v.sum() * per);
    };
    row("shots", shots);
    row("shots on goal", onGoal);
    std::printf("possession (home)   %d %% to %d %%, mean %.1f %%\n", possMin, possMax, possSum * per);
    row("fouls", fouls);
    row("yellow cards", yellow);
    row("second yellows", secondYellow);
    row("red cards", red);
    row("corner kicks", corners);
    row("throw-ins", throwIns);
    row("free kicks", freeKicks);
    row("with a wall", walls);
    row("penalties", penalties);
    row("sent off", sentOff);
    row("goal kicks", goalKicks);
    row("pad tackles", tackles);
    std::printf("woodwork            %d, %.2f per match\n", posts, posts * per);
    std::printf("match play          %.1f s of unscaled match time and %.0f steps per match\n", realSum * per,
                static_cast<double>(steps) * per);
    std::printf("furthest out        ball %.1f m outside the lines in play on, %.1f m in all (seed %llu, %s), %.1f m"
                " high; players %.1f m outside, z from %.2f to %.2f m\n",
                static_cast<double>(ballOutsideLive), static_cast<double>(ballOutside),
                static_cast<unsigned long long>(ballOutsideSeed),
                stateName(ballOutsideState).c_str(), static_cast<double>(ballHighest),
                static_cast<double>(playerOutside), static_cast<double>(playerLowest),
                static_cast<double>(playerHighest));
    std::printf("longest stop        %.1f s out of play on, for %s (seed %llu)\n", static_cast<double>(longestStop),
                stateName(longestStopState).c_str(), static_cast<unsigned long long>(longestStopSeed));
    std::printf("wall time           %.3f s per match (min %.3f, max %.3f for seed %llu), %.1f s in all\n",
                totalWall * per, n > 0 ? wallMin : 0.0, wallMax, static_cast<unsigned long long>(slowestSeed),
                totalWall);
    if (options.digest) {
        std::uint64_t all = 1469598103934665603ull;
        for (const MatchResult& r : results) all = splitMix(all ^ r.digest);
        std::printf("digest              %016llx\n", static_cast<unsigned long long>(all));
    }
    if (options.speed && totalWall > 0.0) {
        std::printf("speed               %.0f steps per second (%.0f x real time)\n",
                    static_cast<double>(steps) / totalWall, static_cast<double>(steps) * kStep / totalWall);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!parseOptions(argc, argv, options, help)) {
        usage(stderr);
        return 2;
    }
    if (help) {
        usage(stdout);
        return 0;
    }
    try {
        Database db;
        if (db.teamCount() < 2) {
            std::fprintf(stderr, "match_runner: the database holds fewer than two teams\n");
            return 2;
        }
        const tv::TacticsFile tactics = loadTactics();
        std::vector<MatchResult> results;
        results.reserve(static_cast<std::size_t>(options.matches));
        double totalWall = 0.0;
        for (int i = 0; i < options.matches; ++i) {
            MatchRun run(options, db, tactics, i + 1, options.seed + static_cast<std::uint64_t>(i));
            results.push_back(run.play());
            totalWall += results.back().wallSeconds;
        }
        printSummary(options, results, totalWall);
        tv::GameConfig::get().reset();
        for (const MatchResult& r : results) {
            if (r.breaks > 0 || !r.ended) return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "match_runner: %s\n", e.what());
        return 2;
    }
}
