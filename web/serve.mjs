// Serves the web build with nginx on a loopback port, as it would be deployed (web/nginx.conf.in:
// compressed, the hashed packs cached for good, the rest revalidated by ETag):
// `node web/serve.mjs DIR [PORT]` prints its address; serve(DIR) does the same for the tests.
import { spawn } from 'node:child_process';
import { existsSync, promises as fs } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

function nginxBinary() {
  for (const dir of (process.env.PATH || '').split(':').concat(['/usr/sbin', '/sbin'])) {
    const file = path.join(dir, 'nginx');
    if (dir && existsSync(file)) return file;
  }
  throw new Error('nginx is missing: run scripts/deps');
}

// A port no one listens on now, picked by the system.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Resolves once something accepts connections on the port; rejects if nginx ends first.
function listening(port, child) {
  return new Promise((resolve, reject) => {
    let done = false;
    const finish = (error) => {
      if (done) return;
      done = true;
      error ? reject(error) : resolve();
    };
    child.once('exit', (code) => finish(new Error(`nginx ended (code ${code}) before it listened on port ${port}`)));
    const attempt = (left) => {
      const socket = net.connect(port, '127.0.0.1');
      socket.once('connect', () => socket.end(finish));
      socket.once('error', () => {
        if (left <= 0) return finish(new Error(`nginx did not listen on port ${port}`));
        setTimeout(() => !done && attempt(left - 1), 20);
      });
    };
    attempt(250);
  });
}

export async function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const chosen = port || (await freePort());
  const run = await fs.mkdtemp(path.join(os.tmpdir(), 'abc-web-serve-'));
  const config = (await fs.readFile(path.join(here, 'nginx.conf.in'), 'utf8'))
    .replaceAll('@ROOT@', root).replaceAll('@PORT@', String(chosen)).replaceAll('@RUN@', run);
  await fs.writeFile(path.join(run, 'nginx.conf'), config);
  const child = spawn(nginxBinary(), ['-p', run, '-c', path.join(run, 'nginx.conf'), '-e', 'stderr'],
    { stdio: ['ignore', 'inherit', 'inherit'] });
  const stop = async () => {
    if (child.exitCode === null) {
      const ended = new Promise((resolve) => child.once('exit', resolve));
      child.kill('SIGTERM');
      await ended;
    }
    await fs.rm(run, { recursive: true, force: true });
  };
  try {
    await listening(chosen, child);
  } catch (e) {
    await stop();
    throw e;
  }
  return { server: { close: stop }, url: `http://127.0.0.1:${chosen}/` };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir = 'build-web', port = '8080'] = process.argv.slice(2);
  if (!/^[0-9]+$/.test(port)) {
    console.error(`serve: the port must be a number, not '${port}'`);
    process.exit(2);
  }
  const { server, url } = await serve(dir, Number(port));
  console.log(`serving ${path.resolve(dir)} at ${url} (Ctrl-C stops)`);
  for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close().then(() => process.exit(0)));
}
