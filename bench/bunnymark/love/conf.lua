-- The LOVE twin of bench/bunnymark: a 768 x 1024 window, no vsync, only the modules it draws with.
function love.conf(t)
    t.identity = "belvia-bunnymark"
    t.window.title = "bunnymark-love"
    t.window.width = 768
    t.window.height = 1024
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
    t.modules.touch = false
    t.modules.video = false
end
