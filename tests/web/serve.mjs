// A small static server for the web build, on the loopback interface unless told another address.
// Usage: node serve.mjs SITE_DIR [PORT [HOST]]   (PORT 0 picks a free one; the URL is printed)
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.json': 'application/json',
    '.mp3': 'audio/mpeg',
};

export function serve(siteDir, port = 0, host = '127.0.0.1') {
    const root = resolve(siteDir);
    const server = createServer(async (req, res) => {
        const path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
        const file = normalize(join(root, path === '/' ? 'index.html' : path));
        if (file !== root && !file.startsWith(root + sep)) {
            res.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            res.writeHead(200, {
                'Content-Type': types[extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-cache'
            });
            res.end(body);
        } catch {
            res.writeHead(404).end('not found');
        }
    });
    return new Promise((ok) => server.listen(port, host, () => ok(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const host = process.argv[4] || '127.0.0.1';
    const server = await serve(process.argv[2] || '.', Number(process.argv[3] || 8080), host);
    console.log(`serving on http://${host}:${server.address().port}/`);
}
