// Debian's Firefox ESR over WebDriver BiDi through puppeteer-core: headless, in a
// fresh profile that puppeteer makes and removes, with the browser's own
// background connections switched off and everything not meant for the loopback
// address sent into the sink.
import puppeteer from 'puppeteer-core';
import {LibraryPage} from './library_page.mjs';
import {startSink} from './sink.mjs';

// Beyond the preferences puppeteer sets for every profile.
function preferences(sink) {
  return {
    // Every connection not meant for 127.0.0.1 goes to the sink, and no name is
    // looked up over HTTPS (DNS over HTTPS off).
    'network.proxy.type': 1,
    'network.proxy.http': sink.host,
    'network.proxy.http_port': sink.port,
    'network.proxy.ssl': sink.host,
    'network.proxy.ssl_port': sink.port,
    'network.proxy.no_proxies_on': '127.0.0.1',
    'network.proxy.allow_hijacking_localhost': false,
    'network.trr.mode': 5,
    'network.dns.disablePrefetch': true,
    'network.prefetch-next': false,
    'network.predictor.enabled': false,
    // Services that phone home on their own. Remote settings (lists the browser
    // fetches for itself) take another server only with MOZ_REMOTE_SETTINGS_DEVTOOLS
    // set: the discard port of the loopback address, where nothing answers.
    'services.settings.server': 'http://127.0.0.1:9/v1',
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'dom.push.connection.enabled': false,
    'dom.push.serverURL': '',
    'toolkit.telemetry.enabled': false,
    'toolkit.telemetry.server': '',
    'browser.ping-centre.telemetry': false,
    'app.normandy.enabled': false,
    'app.shield.optoutstudies.enabled': false,
    'messaging-system.rsexperimentloader.enabled': false,
    'browser.region.network.url': '',
    'browser.region.update.enabled': false,
    'browser.search.geoip.url': '',
    'geo.provider.network.url': '',
    'extensions.blocklist.enabled': false,
    'extensions.systemAddon.update.enabled': false,
    'media.gmp-manager.url': '',
    'browser.safebrowsing.provider.google4.updateURL': '',
    'browser.safebrowsing.provider.mozilla.updateURL': '',
    'browser.topsites.contile.enabled': false,
    'browser.newtabpage.activity-stream.feeds.section.topstories': false,
    'browser.translations.enable': false,
    'browser.ml.enable': false,
    'browser.ml.chat.enabled': false,
    'identity.fxaccounts.enabled': false,
    'security.OCSP.enabled': 0,
    'security.remote_settings.crlite_filters.enabled': false,
    'security.remote_settings.intermediates.enabled': false,
    // The clipboard is read back without the paste menu a person would answer.
    'dom.events.testing.asyncClipboard': true,
  };
}

export async function launch({viewport = {width: 1024, height: 768}} = {}) {
  const sink = await startSink();
  const browser = await puppeteer
    .launch({
      browser: 'firefox',
      executablePath: process.env.MINUS_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      env: {...process.env, MOZ_REMOTE_SETTINGS_DEVTOOLS: '1'},
      extraPrefsFirefox: preferences(sink),
    })
    .catch(async (e) => {
      await sink.stop();
      throw e;
    });
  // The tab Firefox starts with never has the focus (document.hasFocus() stays
  // false, and focus() fires no focus event); a tab opened through WebDriver
  // BiDi has it, as a child's tab has.
  const first = await browser.pages();
  const page = await browser.newPage();
  for (const p of first) await p.close();
  await page.setViewport(viewport);
  return {
    name: 'Firefox',
    clipboardLineEnd: '\r\n',
    page: new LibraryPage(page),
    outside: () => [...sink.asked],
    // A page with nothing cached and no service worker, in a context of its own.
    async fresh() {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      return {page: new LibraryPage(page), close: () => context.close()};
    },
    async close() {
      await browser.close();
      await sink.stop();
    },
  };
}
