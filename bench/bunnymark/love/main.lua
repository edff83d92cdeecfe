-- Bunnymark for LOVE, the same work as the engine's bench/bunnymark/bunnymark.cpp: N sprites of
-- one small soft disc bouncing under gravity, each moved and drawn every frame, no vsync and no
-- sleep between frames (love.run below). Same arguments, same one-line output:
--   love bench/bunnymark/love --count N [--size S] [--frames F]
--   love bench/bunnymark/love --find-max [--size S] [--frames F]
local W, H, GRAVITY, WARM_UP = 768, 1024, -980, 20

-- The main thread's CPU seconds (LuaJIT's FFI: clock_gettime, CLOCK_THREAD_CPUTIME_ID = 3).
local threadCpu = function() return 0 / 0 end
do
    local ok, ffi = pcall(require, "ffi")
    if ok then
        ffi.cdef("typedef struct { long sec; long nsec; } bunny_timespec;" ..
                 "int clock_gettime(int clock, bunny_timespec* t);")
        local t = ffi.new("bunny_timespec")
        threadCpu = function()
            ffi.C.clock_gettime(3, t)
            return tonumber(t.sec) + tonumber(t.nsec) * 1e-9
        end
    end
end

local state = 12345
local function rnd() -- the engine twin's linear congruential sequence, 0 .. 1
    local lo, hi = 1103515245 % 65536, math.floor(1103515245 / 65536)
    state = (state * lo + ((state * hi) % 65536) * 65536 + 12345) % 4294967296
    return (math.floor(state / 256) % 65536) / 65535
end

local function picture(side)
    local data = love.image.newImageData(side, side)
    local c, r = (side - 1) / 2, side / 2
    data:mapPixel(function(x, y)
        local d = math.sqrt((x - c) ^ 2 + (y - c) ^ 2) / r
        local a = d >= 1 and 0 or (d > 0.7 and (1 - d) / 0.3 or 1)
        return 250 / 255, 220 / 255, 235 / 255, a
    end)
    return love.graphics.newImage(data)
end

local bunnies, image, half = {}, nil, 0

local function resize(n)
    while #bunnies < n do
        local b = {x = rnd() * W, y = H * (0.5 + 0.5 * rnd())}
        b.vx, b.vy = (rnd() - 0.5) * 400, (rnd() - 0.5) * 400
        bunnies[#bunnies + 1] = b
    end
    while #bunnies > n do bunnies[#bunnies] = nil end
end

local function frame(dt)
    love.event.pump()
    for _ in love.event.poll() do end
    for i = 1, #bunnies do
        local b = bunnies[i]
        b.vy = b.vy + GRAVITY * dt
        b.x, b.y = b.x + b.vx * dt, b.y + b.vy * dt
        if b.x < 0 or b.x > W then
            b.vx = -b.vx
            b.x = b.x < 0 and 0 or W
        end
        if b.y < 0 then
            b.vy, b.y = -b.vy * 0.85, 0
            if rnd() > 0.5 then b.vy = b.vy + rnd() * 600 end
        elseif b.y > H then
            b.vy, b.y = 0, H
        end
    end
    love.graphics.origin()
    love.graphics.clear(0, 0, 0, 1)
    for i = 1, #bunnies do
        local b = bunnies[i]
        love.graphics.draw(image, b.x, H - b.y, 0, 1, 1, half, half) -- y down on this side
    end
    love.graphics.present()
end

local function measure(frames) -- milliseconds per frame: process cpu, wall, main thread cpu
    for _ = 1, WARM_UP do frame(1 / 60) end
    local cpu0, main0, wall0 = os.clock(), threadCpu(), love.timer.getTime()
    for _ = 1, frames do frame(1 / 60) end
    return (os.clock() - cpu0) * 1000 / frames, (love.timer.getTime() - wall0) * 1000 / frames,
           (threadCpu() - main0) * 1000 / frames
end

local function findMax(frames)
    local budget, good, bad, n = 1000 / 60, 0, 0, 1000
    while true do
        resize(n)
        local _, wall = measure(frames)
        if wall > budget then bad = n break end
        good = n
        if n >= 4000000 then return n end
        n = n * 2
    end
    while bad - good > math.max(50, math.floor(good / 50)) do
        local mid = math.floor((good + bad) / 2)
        resize(mid)
        local _, wall = measure(frames)
        if wall > budget then bad = mid else good = mid end
    end
    return good
end

function love.run()
    local args = love.arg.parseGameArguments(arg)
    local count, side, frames, find = 1000, 2, 120, false
    local i = 1
    while i <= #args do
        local a, v = args[i], tonumber(args[i + 1])
        if a == "--count" and v then count, i = v, i + 1
        elseif a == "--size" and v then side, i = v, i + 1
        elseif a == "--frames" and v then frames, i = v, i + 1
        elseif a == "--find-max" then find = true
        else
            print("usage: love DIR (--count N | --find-max) [--size S] [--frames F]")
            return function() return 2 end
        end
        i = i + 1
    end
    image, half = picture(side), side / 2
    if find then
        print(string.format("max_at_60fps %d size %d", findMax(frames), side))
    else
        resize(count)
        local cpu, wall, main = measure(frames)
        print(string.format("count %d size %d cpu_ms %.3f main_ms %.3f wall_ms %.3f", count, side,
                            cpu, main, wall))
    end
    io.stdout:flush()
    return function() return 0 end
end
