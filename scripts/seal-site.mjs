// Seals a gathered site folder as one version: the program's file is named after
// its content and the page names it, and the service worker is written with every
// file and the SHA-256 of its content, and a version that changes with any of them.
// Usage: node scripts/seal-site.mjs SITE_DIR   (also imported: sealSite(dir))
import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, renameSync, writeFileSync} from 'node:fs';
import {join, relative} from 'node:path';
import {fileURLToPath} from 'node:url';

const PROGRAM = /minuskolonne_web(\.[0-9a-f]{16})?\.wasm/;
const sha256 = (data) => createHash('sha256').update(data).digest('hex');

function filesIn(dir, root = dir) {
  return readdirSync(dir, {withFileTypes: true}).flatMap((e) =>
    e.isDirectory() ? filesIn(join(dir, e.name), root) : [relative(root, join(dir, e.name))],
  );
}

export function sealSite(site) {
  const programs = filesIn(site).filter((f) => PROGRAM.test(f));
  if (programs.length !== 1) throw new Error(`${site} holds ${programs.length} programs, not one`);
  const program = `minuskolonne_web.${sha256(readFileSync(join(site, programs[0]))).slice(0, 16)}.wasm`;
  renameSync(join(site, programs[0]), join(site, program));
  const pagePath = join(site, 'index.html');
  // Only where the page names it: the scripts in the page are allowed by their hashes.
  const link = new RegExp(`(<meta name="minus-program" content=")${PROGRAM.source}"`);
  const page = readFileSync(pagePath, 'utf8');
  if (!link.test(page)) throw new Error('index.html does not name its program');
  writeFileSync(pagePath, page.replace(link, `$1${program}"`));

  const files = filesIn(site)
    .filter((f) => f !== 'sw.js')
    .sort();
  const sums = Object.fromEntries(files.map((f) => [f, sha256(readFileSync(join(site, f)))]));
  const version = `minuskolonne-${sha256(JSON.stringify(sums)).slice(0, 16)}`;
  const template = readFileSync(new URL('../src/app/web/sw.js', import.meta.url), 'utf8');
  // The template's two places, however a formatter lays them out: a worker
  // without them would keep nothing, and say nothing about it.
  const places = {version: /'@VERSION@'/, files: /\{\s*\/\* @FILES@ \*\/\s*\}/};
  for (const [name, place] of Object.entries(places)) {
    if (!place.test(template)) throw new Error(`sw.js has no place for the ${name}`);
  }
  const worker = template
    .replace(places.version, `'${version}'`)
    .replace(places.files, JSON.stringify(sums, null, 1).replace(/\n\s*/g, ' '));
  writeFileSync(join(site, 'sw.js'), worker);
  return {version, program};
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const {version, program} = sealSite(process.argv[2]);
  console.error(`${version}: ${program}`);
}
