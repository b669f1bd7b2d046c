// Debian's Chromium through Playwright: a persistent profile of its own in a
// fresh temporary folder, headless, no background services, and everything not
// meant for the loopback address sent into the sink.

import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {chromium} from 'playwright-core';
import {FLAGS} from '../browser.mjs';
import {LibraryPage} from './library_page.mjs';
import {startSink} from './sink.mjs';

export async function launch({viewport = {width: 1024, height: 768}} = {}) {
  const sink = await startSink();
  const profile = mkdtempSync(join(tmpdir(), 'minus-chromium-'));
  // Chromium never sends loopback addresses through a proxy.
  const context = await chromium
    .launchPersistentContext(profile, {
      executablePath: process.env.MINUS_CHROMIUM || '/usr/bin/chromium',
      headless: true,
      args: [...FLAGS, `--proxy-server=${sink.url}`],
      viewport,
    })
    .catch(async (e) => {
      await sink.stop();
      rmSync(profile, {recursive: true, force: true});
      throw e;
    });
  // What the page writes to the clipboard is read back as a paste would.
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = context.pages()[0] || (await context.newPage());
  return {
    name: 'Chromium',
    clipboardLineEnd: '\r\n',
    page: new LibraryPage(page, context),
    outside: () => [...sink.asked],
    async close() {
      await context.close();
      await sink.stop();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}
