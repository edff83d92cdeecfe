// The walk: the tour's taps (design units), with waits that land on settled screens or mid-slide.
#include "bench/screen_walk.h"

#include "spa/spa.h"

namespace bench {
namespace {

// The chooser waits 0.4 s before its 0.5 s slide; a quarter into the slide both screens show.
constexpr double kToMidSlide = 0.4 + 0.2;
constexpr double kToSettled = 1.2 - kToMidSlide;

void tapThroughSlide(headless::HeadlessHost& host, float x, float y, const std::string& slide,
                     const std::function<void(const ScreenStop&)>& atStop) {
    host.tap(x, y);
    host.advance(kToMidSlide);
    atStop({slide, true});
    host.advance(kToSettled);
}

}  // namespace

void walkScreens(headless::HeadlessHost& host,
                 const std::function<void(const ScreenStop&)>& atStop) {
    if (!host.bootGame()) return;
    host.advance(3);
    atStop({"title"});
    tapThroughSlide(host, 180, 250, "slide title>chooser", atStop);
    atStop({"chooser"});

    tapThroughSlide(host, 294, 700, "slide chooser>spa", atStop);
    atStop({"spa"});
    if (auto* spa = host.screenAs<Spa>(); spa && spa->trayItem[2][0]) {
        // Held off the face, so the spray goes on and the rinse never finishes.
        const engine::Vec2 shower = headless::HeadlessHost::worldCentre(spa->trayItem[2][0]);
        host.touchDown(shower.x, shower.y);
        host.touchMove(200, 100);
        host.advance(0.5);
        atStop({"spa+shower"});
        host.touchUp(200, 100);
        host.advance(0.5);
    }
    host.backKey();
    host.advance(1);

    tapThroughSlide(host, 512, 480, "slide chooser>makeup", atStop);
    atStop({"makeup"});
    host.tap(55, 869);  // the settings panel's toggle on the left edge
    host.advance(0.6);
    atStop({"makeup+panel"});
    host.tap(150, 869);  // home
    host.advance(1.2);

    tapThroughSlide(host, 280, 265, "slide chooser>dressup", atStop);
    atStop({"dressup"});
    host.tap(713, 869);  // the toggle on the right edge
    host.advance(0.6);
    atStop({"dressup+panel"});
}

}  // namespace bench
