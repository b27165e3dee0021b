// Node has no Web Audio: a stand-in AudioContext whose script processor deps-smoke.c pulls by hand,
// as a browser would, to see that MP3 music reaches the output.
if (typeof AudioContext === 'undefined') {
  globalThis.AudioContext = class {
    constructor() {
      this.sampleRate = 44100;
      this.currentTime = 0;
      this.state = 'running';
      this.destination = {};
    }
    createScriptProcessor(size, inputs, channels) {
      Module.smokeAudio = { size: size, channels: channels, connect() {}, disconnect() {} };
      return Module.smokeAudio;
    }
    resume() { return Promise.resolve(); }
    close() { return Promise.resolve(); }
  };
}
if (typeof navigator === 'undefined') globalThis.navigator = {};
if (typeof document === 'undefined') {
  globalThis.document = { getElementById() { return null; }, addEventListener() {}, removeEventListener() {} };
}
