-- The start-up twin's window: the game's 768 x 1024 frame, no vsync (the probe times the present).
function love.conf(t)
    t.identity = "belvia-startup-bench"
    t.window.title = "startup"
    t.window.width, t.window.height = 768, 1024
    t.window.vsync = 0
end
