// What the page and its offline copy (belvia_sw.js, which imports this file) both use: the digest
// every file is checked with, and a question to a page or a worker that answers on a port.
'use strict';

var BelviaCommon = {
    // The SHA-256 of `bytes` as the site's tables (and subresource integrity) write it:
    // "sha256-" and base64.
    integrity: function(bytes) {
        return crypto.subtle.digest('SHA-256', bytes).then(function(sum) {
            var text = '';
            new Uint8Array(sum).forEach(function(b) {
                text += String.fromCharCode(b);
            });
            return 'sha256-' + btoa(text);
        });
    },
    // Posts {type: type} to `target` (a worker, or a page the worker serves) with a port to answer
    // on; resolves with the answer, or null when none comes within three seconds.
    ask: function(target, type) {
        return new Promise(function(answer) {
            var channel = new MessageChannel();
            var timer = setTimeout(function() {
                answer(null);
            }, 3000);
            channel.port1.onmessage = function(e) {
                clearTimeout(timer);
                answer(e.data);
            };
            target.postMessage({type: type}, [channel.port2]);
        });
    }
};
