-- The title screen's pictures in LOVE, for bench/startup/run.sh: the same three files the game's
-- title shows (its background, the title and the play button, read loose from the built asset
-- folder given as the argument), drawn where the game draws them, then presented once. The probe
-- the script preloads times that first present.
local pictures = {}
local H = 1024

function love.load(args)
    local folder = args[1] or "build/bench/game-assets"
    local function load(name, x, y)
        local file = io.open(folder .. "/" .. name, "rb")
        if not file then error("startup twin: cannot read " .. folder .. "/" .. name) end
        local bytes = file:read("*a")
        file:close()
        local data = love.filesystem.newFileData(bytes, name)
        local image = love.graphics.newImage(data)
        pictures[#pictures + 1] = {image = image, x = x, y = H - y} -- the game's y runs up
    end
    load("MN_BG_Ipad.png", 384, 512)
    load("Title.png", 235.243942, 685.714722)
    load("Play_button.png", 180, 250)
end

function love.draw()
    for _, p in ipairs(pictures) do
        love.graphics.draw(p.image, p.x, p.y, 0, 1, 1, p.image:getWidth() / 2,
                           p.image:getHeight() / 2)
    end
end
