// A page driven through Playwright (Chromium) or puppeteer-core (Firefox), whose
// page objects answer the same calls. The page's errors come from the browser's
// own record, from the first script on; the requests from the source given (the
// context in Chromium, so that the service worker's count too).
import {dragPath, Page} from './driver.mjs';

export class LibraryPage extends Page {
  constructor(page, requestSource = page) {
    super();
    this.page = page;
    this.record = {errors: [], requests: []};
    page.on('pageerror', (e) => this.record.errors.push(`page: ${e.message}`));
    page.on('console', (m) => {
      if (m.type() === 'error') this.record.errors.push(`console: ${m.text()}`);
    });
    requestSource.on('request', (r) => this.record.requests.push(r.url()));
  }

  async goto(url) {
    this.record.errors = [];
    this.record.requests = [];
    await this.page.goto(url, {waitUntil: 'domcontentloaded'});
  }

  run(source, arg) {
    return this.page.evaluate(`(${source})(${JSON.stringify(arg)})`);
  }

  clickAt(x, y) {
    return this.page.mouse.click(x, y);
  }

  async drag(from, to) {
    await this.page.mouse.move(from.x, from.y);
    await this.page.mouse.down();
    for (const p of dragPath(from, to)) await this.page.mouse.move(p.x, p.y);
    await this.page.mouse.up();
  }

  key(name) {
    return this.page.keyboard.press(name === ' ' ? 'Space' : name);
  }

  screenshot(path) {
    return this.page.screenshot({path});
  }

  async errors() {
    return [...this.record.errors];
  }

  async requests() {
    return [...this.record.requests];
  }
}
