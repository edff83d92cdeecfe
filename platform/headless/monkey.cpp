// The monkey's play: launches, the choice of each command, the script it leaves behind.
#include "platform/headless/monkey.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "engine/stage/director.h"
#include "engine/stage/event_dispatcher.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/monkey_checks.h"
#include "platform/headless/monkey_targets.h"
#include "platform/headless/script.h"
#include "platform/headless/script_player.h"
#include "shared/layout.h"
#include "shared/screen_scene.h"

namespace headless {
namespace {

using Op = ScriptCommand::Op;
constexpr int kButtonWeight = 4;  // a button is this many times likelier than a picture

// One launch: the monkey's state between commands and how it picks the next one.
class Player {
  public:
    // The random source belongs to the whole run while a Player lasts one launch, so a new launch
    // continues the sequence of choices instead of repeating it.
    Player(HeadlessHost& host, engine::Random& random) : host_(host), random_(random) {}

    // State decides before chance does: background first, then a held finger, then a fresh scene
    // change, and last the general roll. `sceneChanges` is a running total, so a change is noticed
    // by comparing it with the previous call's value.
    ScriptCommand next(int sceneChanges) {
        const bool justChanged = sceneChanges != lastSceneChanges_;
        lastSceneChanges_ = sceneChanges;
        if (background_) {
            if (chance(70)) return lifecycle(Op::Foreground);
            return wait(random_.nextInt(1, 60));
        }
        // While a finger is down, whileHolding makes every choice, so no second press, tap, drag
        // or trip to the background starts before the release.
        if (holding_) return whileHolding();
        // Right after a change begins, the slide is running: touch it.
        if (justChanged && chance(50)) return tap(pointOnTarget());
        // One roll is split by rising limits, so each share is the gap to the limit before: 35 in
        // 100 tap a target, 20 drag, 8 tap anywhere, and the 13 left at the end are short waits.
        // Changing one limit also changes the next share.
        const int roll = random_.nextInt(0, 99);
        if (roll < 35) return tap(pointOnTarget());
        if (roll < 55) return drag();
        if (roll < 63) return tap(anyPoint());
        if (roll < 75) return wait(chance(75) ? random_.nextInt(1, 15) : random_.nextInt(16, 180));
        if (roll < 79) {
            // The back key on the title ends the launch: rarer there, so launches last.
            if (onTitle() && !chance(25)) return tap(pointOnTarget());
            return key(engine::kKeyBack);
        }
        if (roll < 80) return key(random_.nextInt(0, 300));
        if (roll < 82) return lifecycle(Op::Background);
        // Leaves the finger down; played() notes it and the next call goes to whileHolding.
        if (roll < 87) return press(Op::Down, pointOnTarget());
        return wait(random_.nextInt(1, 5));
    }

    // Keeps track of what the command leaves held or stopped.
    void played(const ScriptCommand& command, std::uint64_t& touches) {
        switch (command.op) {
            case Op::Tap:
                touches += 2;
                break;
            // `count` is the number of moves, and the press and release add two: a drag of 20
            // makes 22 touches.
            case Op::Drag:
                touches += static_cast<std::uint64_t>(command.count) + 2;
                break;
            case Op::Down:
                holding_ = true;
                ++touches;
                break;
            case Op::Move:
                ++touches;
                break;
            case Op::Up:
                holding_ = false;
                ++touches;
                break;
            case Op::Background:
                background_ = true;
                break;
            case Op::Foreground:
                background_ = false;
                break;
            default:
                break;
        }
    }

  private:
    ScriptCommand whileHolding() {
        const int roll = random_.nextInt(0, 99);
        if (roll < 50) return press(Op::Move, chance(50) ? anyPoint() : pointOnTarget());
        if (roll < 70) return wait(random_.nextInt(1, 10));
        // held_ is where the finger went down, not where it last moved, so a release can return to
        // the pressed target even after moves away from it.
        if (roll < 95) return press(Op::Up, chance(70) ? held_ : anyPoint());
        return key(engine::kKeyBack);
    }

    bool chance(int percent) { return random_.nextInt(0, 99) < percent; }

    bool onTitle() const { return runningScreen() == ScreenId::Title; }

    engine::Vec2 anyPoint() {
        return {random_.nextReal(0, kDesignSize.width), random_.nextReal(0, kDesignSize.height)};
    }

    // A point inside a picture or button of the screen, buttons favoured.
    engine::Vec2 pointOnTarget() {
        // A weighted pick: subtract each weight until the number falls below zero. For a picture,
        // a button and a picture the total is 6; a pick of 3 goes to 2, then to -2, and takes the
        // button, as picks 1 to 4 do.
        const std::vector<TouchTarget> targets = touchTargets(host_);
        int total = 0;
        for (const TouchTarget& t : targets) total += t.button ? kButtonWeight : 1;
        // With nothing to touch the range below would end at -1, so any point is used instead.
        if (total == 0) return anyPoint();
        int pick = random_.nextInt(0, total - 1);
        for (const TouchTarget& t : targets) {
            pick -= t.button ? kButtonWeight : 1;
            if (pick >= 0) continue;
            // Mostly near the middle, where a child aims; sometimes anywhere on it.
            const float spread = chance(70) ? 0.3f : 0.5f;
            // A spread of 0.3 gives 0.2 to 0.8 of the width, and 0.5 gives the full width. For a
            // box at x 40 and 100 wide, those are 60 to 120 and 40 to 140.
            const float fx = 0.5f + random_.nextReal(-spread, spread);
            const float fy = 0.5f + random_.nextReal(-spread, spread);
            return {t.box.origin.x + t.box.size.width * fx,
                    t.box.origin.y + t.box.size.height * fy};
        }
        return anyPoint();
    }

    static ScriptCommand command(Op op) {
        ScriptCommand c;
        c.op = op;
        return c;
    }
    // Scripts hold waits in seconds, so the frame count is turned into whole ticks here.
    ScriptCommand wait(int frames) {
        ScriptCommand c = command(Op::Wait);
        c.seconds = frames * static_cast<double>(engine::Director::kTickSeconds);
        return c;
    }
    ScriptCommand tap(engine::Vec2 at) {
        ScriptCommand c = command(Op::Tap);
        c.numbers = {at.x, at.y};
        return c;
    }
    // Moves and releases must not overwrite held_, or whileHolding could no longer release at the
    // pressed point.
    ScriptCommand press(Op op, engine::Vec2 at) {
        if (op == Op::Down) held_ = at;
        ScriptCommand c = command(op);
        c.numbers = {at.x, at.y};
        return c;
    }
    ScriptCommand drag() {
        const engine::Vec2 from = pointOnTarget();
        const engine::Vec2 to = chance(70) ? pointOnTarget() : anyPoint();
        ScriptCommand c = command(Op::Drag);
        c.numbers = {from.x, from.y, to.x, to.y};
        c.count = chance(80) ? random_.nextInt(1, 20) : random_.nextInt(21, 90);
        return c;
    }
    // The key code travels in `count`, the field a drag uses for its moves.
    ScriptCommand key(int code) {
        ScriptCommand c = command(Op::Key);
        c.count = code;
        return c;
    }
    ScriptCommand lifecycle(Op op) { return command(op); }

    HeadlessHost& host_;
    engine::Random& random_;
    bool holding_ = false, background_ = false;
    engine::Vec2 held_;
    int lastSceneChanges_ = 0;
};

std::string frameText(engine::Size frame) {
    return std::to_string(static_cast<int>(frame.width)) + "x" +
           std::to_string(static_cast<int>(frame.height));
}

// The current launch's commands, written and flushed as they are played so that even a crash
// leaves them on disk.
class ScriptWriter {
  public:
    // Opening with "w" empties the file, so it holds the current launch alone. The header names
    // both seeds because a replay needs the game's: with monkey seed 5, launch 2 plays with 7.
    ScriptWriter(const std::string& path, const MonkeyOptions& options, std::uint64_t gameSeed,
                 std::uint64_t launch)
        : file_(path.empty() ? nullptr : std::fopen(path.c_str(), "w")) {
        if (!file_) return;
        std::fprintf(file_,
                     "# monkey seed %llu, launch %llu, frame %s\n"
                     "# replay: belvia --headless --script THIS_FILE --seed %llu --frame %s\n",
                     static_cast<unsigned long long>(options.seed),
                     static_cast<unsigned long long>(launch), frameText(options.frame).c_str(),
                     static_cast<unsigned long long>(gameSeed), frameText(options.frame).c_str());
        std::fflush(file_);
    }
    ~ScriptWriter() {
        if (file_) std::fclose(file_);
    }
    // A copy would close the same file a second time.
    ScriptWriter(const ScriptWriter&) = delete;
    ScriptWriter& operator=(const ScriptWriter&) = delete;

    bool ok() const { return file_ != nullptr; }
    // Without an open file this does nothing, so the run goes on even if the script cannot be
    // written.
    void line(const std::string& text) {
        if (!file_) return;
        std::fputs(text.c_str(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    }

  private:
    std::FILE* file_;
};

}  // namespace

MonkeyReport runMonkey(const MonkeyOptions& options) {
    MonkeyReport report;
    engine::Random random(options.seed);
    while (report.commands < options.commands && report.ok()) {
        // `launches` is raised further down, so the first launch gets the seed itself and the next
        // one seed + 1.
        const std::uint64_t gameSeed = options.seed + report.launches;
        HostOptions hostOptions;
        hostOptions.frame = options.frame;
        hostOptions.seed = gameSeed;
        hostOptions.assetRoot = options.assetRoot;
        hostOptions.writablePath = options.writablePath;
        // The checks read what they need as it happens; the record only names the last event.
        hostOptions.eventLimit = 64;
        // The host is declared before the checks so that it is destroyed after them: their
        // destructor still detaches the listener and observer from it.
        HeadlessHost host(hostOptions);
        ScriptWriter script(options.faultScript, options, gameSeed, report.launches);
        MonkeyChecks checks(host);
        ++report.launches;
        if (!host.bootGame()) {
            report.fault = "the game did not start";
        } else {
            checks.check();
            Player player(host, random);
            // A game that ends just leaves this loop, and the outer one starts another launch with
            // the commands that remain.
            while (report.commands < options.commands && checks.fault().empty() && !host.ended()) {
                const ScriptCommand command = player.next(checks.sceneChanges());
                // Written before it is played, so a command that crashes the game is already in
                // the script.
                script.line(scriptLine(command));
                playCommand(command, host, {}, nullptr);
                player.played(command, report.touches);
                ++report.commands;
                checks.check();
            }
        }
        // A failed start keeps its own message; otherwise the first broken rule, if there is one,
        // becomes the fault and stops the outer loop.
        if (report.fault.empty()) report.fault = checks.fault();
        if (!report.ok()) {
            report.faultSeed = gameSeed;
            // Counts commands over all launches, so after the first launch it is not a position in
            // the script.
            report.faultCommand = report.commands;
            script.line("# fault: " + report.fault);
        }
        report.gameSeconds += host.time();
        report.sceneChanges += static_cast<std::uint64_t>(checks.sceneChanges());
        report.inputs += checks.inputs();
        report.inputsDuringSlides += checks.inputsDuringSlides();
        report.screensReached.insert(checks.screensReached().begin(),
                                     checks.screensReached().end());
    }
    // The writer was closed when its launch ended, so the file can be removed. With the error_code
    // a failed removal does not throw, and the report is still returned.
    if (report.ok() && !options.keepScript && !options.faultScript.empty()) {
        std::error_code error;
        std::filesystem::remove(options.faultScript, error);
    }
    return report;
}

}  // namespace headless
