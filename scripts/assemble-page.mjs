// Makes the site's page a single response: the style sheet and the scripts that
// index.html names are written into it (scripts that follow each other as one),
// and its Content-Security-Policy allows exactly those by their hashes. No request
// before the first window but the program's; no inline code that the policy does
// not name can run. The page's files that are not written into it (the service
// worker's template among them) leave the site.
// Usage: node scripts/assemble-page.mjs SITE_DIR   (the inlined files are removed)
import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';

const site = process.argv[2];
const page = join(site, 'index.html');
const hashes = {'script-src': [], 'style-src': []};
const inlined = [];

function contents(file, tag) {
  const text = readFileSync(join(site, file), 'utf8');
  // Inside an element these would end it or change how it is read.
  if (new RegExp(`</${tag}|<!--`, 'i').test(text)) throw new Error(`${file} cannot be written into the page`);
  inlined.push(file);
  return text;
}

function hashOf(text) {
  return `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
}

let html = readFileSync(page, 'utf8')
  .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, file) => {
    const css = contents(file, 'style');
    hashes['style-src'].push(hashOf(css));
    return `<style>${css}</style>`;
  })
  .replace(/(?:<script src="[^"]+"><\/script>\s*)+/g, (run) => {
    const files = [...run.matchAll(/<script src="([^"]+)"><\/script>/g)].map((m) => m[1]);
    const js = files.map((file) => contents(file, 'script')).join('\n');
    hashes['script-src'].push(hashOf(js));
    return `<script>${js}</script>\n`;
  });

// 'self' gave the files; now their hashes name the very same code.
html = html.replace(/(<meta http-equiv="Content-Security-Policy" content=")([^"]*)"/, (_, start, policy) => {
  const directives = policy
    .split(';')
    .map((d) => d.trim())
    .map((d) => {
      const [name, ...sources] = d.split(/\s+/);
      if (!(name in hashes)) return d;
      return [name, ...sources.filter((s) => s !== "'self'"), ...hashes[name]].join(' ');
    });
  return `${start}${directives.join('; ')}"`;
});
for (const [name, list] of Object.entries(hashes)) {
  if (!list.length) throw new Error(`index.html names no file for ${name}`);
}
writeFileSync(page, html);
for (const file of inlined) rmSync(join(site, file));
// Folders that held only scripts written into the page go too.
for (const folder of [...new Set(inlined.map(dirname))].sort().reverse()) {
  if (folder !== '.' && readdirSync(join(site, folder)).length === 0)
    rmSync(join(site, folder), {recursive: true});
}
