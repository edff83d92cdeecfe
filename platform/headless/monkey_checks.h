// The rules the monkey checks while it plays, on the host it plays on:
//   - one scene change at a time: no change begins while a slide is still running;
//   - no input during a transition: a touch or key injected then makes the game do nothing (a
//     key release still writes its log line, as on every screen);
//   - the allowed flow: title -> chooser -> an activity -> chooser -> title, each change sliding
//     the way the game's navigation says, and the screen shown once a slide ends is the one it
//     slid to;
//   - nothing outlives its scene: every node with a running action is in the running scene
//     (or, during a slide, the outgoing one).
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace headless {

class HeadlessHost;
struct HostEvent;

class MonkeyChecks {
  public:
    // Watches the host's events and inputs until destroyed (it takes the host's event listener
    // and input observer).
    explicit MonkeyChecks(HeadlessHost& host);
    ~MonkeyChecks();
    MonkeyChecks(const MonkeyChecks&) = delete;
    MonkeyChecks& operator=(const MonkeyChecks&) = delete;

    // The stage-wide checks; call between commands.
    void check();
    // The first rule broken, in words; empty while none is.
    const std::string& fault() const { return fault_; }

    // Screens shown so far (type names) and scene changes seen.
    const std::set<std::string>& screensReached() const { return reached_; }
    int sceneChanges() const { return sceneChanges_; }
    // Touch and key inputs handed to the game, and how many arrived during a slide.
    std::uint64_t inputs() const { return inputs_; }
    std::uint64_t inputsDuringSlides() const { return inputsDuringSlides_; }

  private:
    void onEvent(const HostEvent& event);
    void onInput(bool after);
    void fail(const std::string& what);

    HeadlessHost& host_;
    std::string fault_;
    std::string screen_;     // the screen the last change led to ("" before the first)
    double slideEnds_ = -1;  // game time the last change's slide ends
    std::string lastEvent_;  // the newest event, as a trace line, for messages
    bool inputBlocked_ = false;
    std::uint64_t reactions_ = 0;  // events other than key lines, since the checks began
    std::uint64_t reactionsBefore_ = 0;
    std::set<std::string> reached_;
    int sceneChanges_ = 0;
    std::uint64_t inputs_ = 0, inputsDuringSlides_ = 0;
};

}  // namespace headless
