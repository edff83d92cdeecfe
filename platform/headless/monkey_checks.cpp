// The monkey's rules, checked from the host's events, around each input and between commands.
#include "platform/headless/monkey_checks.h"

#include <cmath>
#include <utility>

#include "engine/node/action_manager.h"
#include "engine/node/scheduler.h"
#include "engine/stage/director.h"
#include "engine/stage/scene.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/trace.h"

namespace headless {
namespace {

using engine::Transition;

struct Route {
    const char* from;
    const char* to;
    Transition transition;
};

// The game's navigation as a player sees it. Going deeper slides in from the bottom, the back key
// and the chooser's home button slide in from the top; an activity's panel home button slides the
// chooser in from the bottom.
constexpr Route kRoutes[] = {
    {"", "MainScreen", Transition::None},
    {"MainScreen", "LevelScreen", Transition::SlideInFromBottom},
    {"LevelScreen", "MainScreen", Transition::SlideInFromTop},
    {"LevelScreen", "Spa", Transition::SlideInFromBottom},
    {"LevelScreen", "MakeUp", Transition::SlideInFromBottom},
    {"LevelScreen", "DressUp", Transition::SlideInFromBottom},
    {"Spa", "LevelScreen", Transition::SlideInFromTop},
    {"MakeUp", "LevelScreen", Transition::SlideInFromTop},
    {"DressUp", "LevelScreen", Transition::SlideInFromTop},
    {"Spa", "LevelScreen", Transition::SlideInFromBottom},
    {"MakeUp", "LevelScreen", Transition::SlideInFromBottom},
    {"DressUp", "LevelScreen", Transition::SlideInFromBottom},
};

bool allowed(const std::string& from, const std::string& to, Transition transition) {
    for (const Route& route : kRoutes)
        if (from == route.from && to == route.to && transition == route.transition) return true;
    return false;
}

const engine::Node* rootOf(const engine::Node* node) {
    while (node->parent()) node = node->parent();
    return node;
}

std::string screenOf(const HeadlessHost& host) {
    const engine::Node* screen = host.screen();
    return screen ? screen->typeName() : "";
}

// The line every key release writes, slide or not: the log's, not a screen's answer.
bool isKeyLine(const HostEvent& event) {
    const std::string& text = event.log.text;
    return event.kind == HostEvent::Kind::Log && text.rfind("Key with keycode ", 0) == 0 &&
           text.size() > 9 && text.compare(text.size() - 9, 9, " released") == 0;
}

}  // namespace

MonkeyChecks::MonkeyChecks(HeadlessHost& host) : host_(host) {
    host_.setEventListener([this](const HostEvent& event) { onEvent(event); });
    host_.setInputObserver([this](bool after) { onInput(after); });
}

MonkeyChecks::~MonkeyChecks() {
    host_.setEventListener(nullptr);
    host_.setInputObserver(nullptr);
}

void MonkeyChecks::fail(const std::string& what) {
    if (fault_.empty()) fault_ = what;
}

void MonkeyChecks::onEvent(const HostEvent& event) {
    lastEvent_ = traceLine(event);
    if (!isKeyLine(event)) ++reactions_;
    if (event.kind != HostEvent::Kind::Scene) return;
    ++sceneChanges_;
    const std::string& to = event.scene.screen;
    const char* transition = engine::transitionName(event.scene.transition);
    // Stamped at the end of the tick that began it, so a slide ends `duration` after that.
    if (event.t + 1e-9 < slideEnds_)
        fail("a change to " + to + " began at " + std::to_string(event.t) +
             " s while the slide to " + screen_ + " ran until " + std::to_string(slideEnds_) +
             " s");
    if (!allowed(screen_, to, event.scene.transition))
        fail("the game went from " + (screen_.empty() ? std::string("its launch") : screen_) +
             " to " + to + " (" + transition + "), which no button or key leads to");
    slideEnds_ = event.t + event.scene.duration;
    screen_ = to;
    reached_.insert(to);
}

void MonkeyChecks::onInput(bool after) {
    if (!after) {
        ++inputs_;
        inputBlocked_ = host_.director().isInTransition();
        if (inputBlocked_) ++inputsDuringSlides_;
        reactionsBefore_ = reactions_;
        return;
    }
    if (inputBlocked_ && reactions_ != reactionsBefore_)
        fail("an input during the slide to " + screen_ + " reached the game: " + lastEvent_);
}

void MonkeyChecks::check() {
    engine::Director& director = host_.director();
    if (!director.isInTransition() && !screen_.empty() && screenOf(host_) != screen_)
        fail("the slide to " + screen_ + " ended on " + screenOf(host_));
    const engine::Node* running = director.runningScene();
    const engine::Node* outgoing = director.outgoingScene();
    for (const engine::Node* target : director.actionManager().targets()) {
        const engine::Node* root = rootOf(target);
        if (root == running || (outgoing && root == outgoing)) continue;
        fail("a " + target->typeName() + " off the stage (under a " + root->typeName() +
             ") still has a running action on " + screenOf(host_));
        return;
    }
}

}  // namespace headless
