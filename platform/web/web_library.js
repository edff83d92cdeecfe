// The browser side of the web host: Web Audio for music and effects, the host methods the game
// looks up by class name, the end screen and the asset packs' state. Linked into the module with
// --js-library.
mergeInto(LibraryManager.library, {
    $BelviaAudio__deps:
        ['belvia_audio_pause_music', 'belvia_audio_resume_music', 'belvia_audio_stop_effect'],
    $BelviaAudio: {
        context: null,
        buffers: {},  // file -> AudioBuffer (or a pending Promise)
        effects: {},  // id -> { source }
        music: null,  // { file, loop, source, startedAt, offset, paused }
        ensureContext: function() {
            if (!BelviaAudio.context) {
                var Ctx = window.AudioContext || window.webkitAudioContext;
                if (!Ctx) return null;
                BelviaAudio.context = new Ctx();
                // Browsers keep audio locked until a user gesture; touchstart does not count, so
                // unlock on the first touch end, click or key.
                var unlock = function() {
                    if (BelviaAudio.context && BelviaAudio.context.state === 'suspended') {
                        BelviaAudio.context.resume();
                    }
                };
                ['touchend', 'mouseup', 'keydown'].forEach(function(type) {
                    window.addEventListener(type, unlock, {capture: true, passive: true});
                });
            }
            return BelviaAudio.context;
        },
        load: function(file) {
            var cached = BelviaAudio.buffers[file];
            if (cached) return Promise.resolve(cached);
            var ctx = BelviaAudio.ensureContext();
            if (!ctx) return Promise.reject(new Error('no Web Audio'));
            // A sound whose pack is still downloading plays when it lands.
            if (window.BelviaPacks && BelviaPacks.fileComing(file)) {
                var arriving = BelviaPacks.whenFile(file).then(function() {
                    delete BelviaAudio.buffers[file];
                    return BelviaAudio.load(file);
                });
                BelviaAudio.buffers[file] = arriving;
                return arriving;
            }
            var bytes;
            try {
                bytes = FS.readFile('/assets/' + file);
            } catch (e) {
                return Promise.reject(new Error('missing sound ' + file));
            }
            var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
            var pending = new Promise(function(resolve, reject) {
                              ctx.decodeAudioData(copy, resolve, function() {
                                  reject(new Error('undecodable sound ' + file));
                              });
                          }).then(function(buffer) {
                BelviaAudio.buffers[file] = buffer;
                return buffer;
            });
            BelviaAudio.buffers[file] = pending;
            return pending;
        },
        warned: {},
        warn: function(file, error) {
            if (BelviaAudio.warned[file]) return;
            BelviaAudio.warned[file] = true;
            console.warn('belvia audio: ' + error.message);
        },
        // The end screen is silent: the music pauses where it is and every effect stops.
        quiet: function() {
            var m = BelviaAudio.music;
            BelviaAudio.quietMusic = !!(m && !m.paused);
            if (BelviaAudio.quietMusic) _belvia_audio_pause_music();
            Object.keys(BelviaAudio.effects).forEach(function(id) {
                _belvia_audio_stop_effect(Number(id));
            });
        },
        // Playing again: the music goes on from where the end screen paused it.
        wake: function() {
            var ctx = BelviaAudio.context;
            if (ctx && ctx.state === 'suspended') ctx.resume();
            if (BelviaAudio.quietMusic) _belvia_audio_resume_music();
            BelviaAudio.quietMusic = false;
        },
        quietMusic: false,
        startMusic: function() {
            var m = BelviaAudio.music;
            if (!m || m.paused) return;
            BelviaAudio.load(m.file).then(
                function(buffer) {
                    if (BelviaAudio.music !== m || m.paused || m.source) return;
                    var ctx = BelviaAudio.context;
                    var source = ctx.createBufferSource();
                    source.buffer = buffer;
                    source.loop = m.loop;
                    var volume = ctx.createGain();
                    volume.gain.value = m.level;
                    source.connect(volume);
                    volume.connect(ctx.destination);
                    var offset = m.offset % buffer.duration;
                    source.start(0, offset);
                    m.source = source;
                    m.startedAt = ctx.currentTime - offset;
                    m.duration = buffer.duration;
                },
                function(e) {
                    BelviaAudio.warn(m.file, e);
                });
        }
    },

    belvia_audio_preload__deps: ['$BelviaAudio'],
    belvia_audio_preload: function(file) {
        var name = UTF8ToString(file);
        BelviaAudio.load(name).catch(function(e) {
            BelviaAudio.warn(name, e);
        });
    },

    belvia_audio_play_music__deps: ['$BelviaAudio'],
    belvia_audio_play_music: function(file, loop, level) {
        var old = BelviaAudio.music;
        if (old && old.source) {
            try {
                old.source.stop();
            } catch (e) {
            }
        }
        BelviaAudio.music = {
            file: UTF8ToString(file),
            loop: !!loop,
            level: level,
            source: null,
            offset: 0,
            paused: false
        };
        BelviaAudio.startMusic();
    },

    belvia_audio_pause_music__deps: ['$BelviaAudio'],
    belvia_audio_pause_music: function() {
        var m = BelviaAudio.music;
        if (!m || m.paused) return;
        m.paused = true;
        if (m.source) {
            var ctx = BelviaAudio.context;
            m.offset = m.duration ? (ctx.currentTime - m.startedAt) % m.duration : 0;
            try {
                m.source.stop();
            } catch (e) {
            }
            m.source = null;
        }
    },

    belvia_audio_resume_music__deps: ['$BelviaAudio'],
    belvia_audio_resume_music: function() {
        var m = BelviaAudio.music;
        if (!m || !m.paused) return;
        m.paused = false;
        BelviaAudio.startMusic();
    },

    belvia_audio_play_effect__deps: ['$BelviaAudio'],
    belvia_audio_play_effect: function(id, file, loop, pitch, pan, gain) {
        var name = UTF8ToString(file);
        BelviaAudio.effects[id] = {source: null, stopped: false};
        BelviaAudio.load(name).then(
            function(buffer) {
                var entry = BelviaAudio.effects[id];
                if (!entry || entry.stopped) return;
                var ctx = BelviaAudio.context;
                var source = ctx.createBufferSource();
                source.buffer = buffer;
                source.loop = !!loop;
                source.playbackRate.value = pitch;
                var node = source;
                if (ctx.createStereoPanner) {
                    var panner = ctx.createStereoPanner();
                    panner.pan.value = pan;
                    node.connect(panner);
                    node = panner;
                }
                var volume = ctx.createGain();
                volume.gain.value = gain;
                node.connect(volume);
                volume.connect(ctx.destination);
                source.onended = function() {
                    delete BelviaAudio.effects[id];
                };
                entry.source = source;
                source.start();
            },
            function(e) {
                BelviaAudio.warn(name, e);
                delete BelviaAudio.effects[id];
            });
    },

    belvia_audio_stop_effect__deps: ['$BelviaAudio'],
    belvia_audio_stop_effect: function(id) {
        var entry = BelviaAudio.effects[id];
        if (!entry) return;
        entry.stopped = true;
        if (entry.source) {
            try {
                entry.source.stop();
            } catch (e) {
            }
        }
        delete BelviaAudio.effects[id];
    },

    // Host services: the page offers them by name in window.BelviaHost.services; `path` is the
    // picture of "shareImage" (empty for the others). A service the page lacks does nothing.
    belvia_host_call: function(name, path) {
        var host = window.BelviaHost;
        var service = host && host.services && host.services[UTF8ToString(name)];
        if (typeof service !== 'function') return;
        try {
            service(UTF8ToString(path));
        } catch (e) {
            console.error('belvia host service ' + UTF8ToString(name) + ' failed: ' + e);
        }
    },

    belvia_host_has_maker_page: function() {
        var host = window.BelviaHost;
        return host && typeof host.hasMakerPage === 'function' && host.hasMakerPage() ? 1 : 0;
    },

    belvia_page_ended__deps: ['$BelviaAudio'],
    belvia_page_ended: function() {
        BelviaAudio.quiet();
        if (window.BelviaHost && window.BelviaHost.ended) window.BelviaHost.ended();
    },

    // No WebGL context: the page shows its picture for it instead of the loading screen.
    belvia_page_no_webgl: function() {
        if (window.BelviaHost && window.BelviaHost.noWebGL) window.BelviaHost.noWebGL();
    },

    // The canvas over the window, in CSS pixels from the window's top-left.
    belvia_canvas_place: function(left, top, width, height) {
        var s = Module.canvas.style;
        s.left = left + 'px';
        s.top = top + 'px';
        s.width = width + 'px';
        s.height = height + 'px';
    },

    belvia_page_again__deps: ['$BelviaAudio'],
    belvia_page_again: function() {
        BelviaAudio.wake();
    },

    // The screen now running, by its id, for the page's tests.
    belvia_page_screen: function(id) {
        Module.belviaScreen = UTF8ToString(id);
    },

    // Whether the site's pack table names the screen (by its id).
    belvia_screen_known: function(screen) {
        var table = window.BELVIA_SITE;
        return !table || (table.screens && UTF8ToString(screen) in table.screens) ? 1 : 0;
    },

    // Asset packs (the page's loader): whether a screen's files are all here, how far its
    // download has come, whether it cannot go on for now, and whether a file not here yet is on
    // its way.
    belvia_screen_ready: function(screen) {
        return !window.BelviaPacks || BelviaPacks.screenReady(UTF8ToString(screen)) ? 1 : 0;
    },

    belvia_screen_progress: function(screen) {
        return window.BelviaPacks ? BelviaPacks.screenProgress(UTF8ToString(screen)) : 1;
    },

    belvia_screen_stalled: function(screen) {
        return window.BelviaPacks && BelviaPacks.screenStalled(UTF8ToString(screen)) ? 1 : 0;
    },

    belvia_asset_coming: function(file) {
        return window.BelviaPacks && BelviaPacks.fileComing(UTF8ToString(file)) ? 1 : 0;
    }
});
