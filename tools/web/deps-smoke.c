/* Links every library of the web build's prefix and uses each once: a window, a picture, MP3
 * music played through SDL's Web Audio driver, a font, an SQLite table and a plist.
 * `tools/setup-web-deps --check` builds it with emcc and runs it in node, with the files it reads
 * packed under /data and deps-smoke-audio.js standing in for the browser's audio context. */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <plist/plist.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Runs one straight sequence of checks in main, where each library's result is tested before the
   next step uses it. The first check that fails returns through failed(), which prints the step
   and the library's reason to stdout and yields 1 as the exit status; a null reason prints as
   nothing. Order matters: SDL comes up before the window, renderer and audio device, and the
   device opens before sounds are loaded and played. Reaching the end prints one summary line,
   frees the sounds and font, shuts the libraries down and returns 0. */
static int failed(const char* what, const char* why) {
  printf("deps-smoke: %s failed: %s\n", what, why ? why : "");
  return 1;
}

/* SQLite calls this once per result row, with the columns as text. Returning 0 lets sqlite3_exec
   go on; any other value would abort it. */
static int count_rows(void* count, int columns, char** values, char** names) {
  (void)columns; (void)names;
  *(int*)count = atoi(values[0]);
  return 0;
}

int main(void) {
  /* Node has no canvas: SDL's dummy video driver stands in for it. */
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  /* SDL picks its video driver during this call, so the variable has to be set before it. */
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return failed("SDL_Init", SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("deps-smoke", 0, 0, 64, 64, 0);
  if (!window) return failed("SDL_CreateWindow", SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return failed("SDL_CreateRenderer", SDL_GetError());

  if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) == 0)
    return failed("IMG_Init", IMG_GetError());
  SDL_Surface* picture = IMG_Load("/data/picture.png");
  if (!picture) return failed("IMG_Load", IMG_GetError());
  /* RGBA32 puts the bytes in the order red, green, blue, alpha on any endianness, so px[0] to
     px[2] can be compared with pure red directly. */
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  const Uint8* px = rgba->pixels;
  if (rgba->w != 2 || rgba->h != 2 || px[0] != 255 || px[1] != 0 || px[2] != 0)
    return failed("IMG_Load", "the picture's size or first pixel is wrong");
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  if (!texture || SDL_RenderCopy(renderer, texture, NULL, NULL) != 0)
    return failed("SDL_RenderCopy", SDL_GetError());
  SDL_RenderPresent(renderer);

  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) return failed("Mix_Init(MP3)", Mix_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return failed("Mix_OpenAudio", Mix_GetError());
  Mix_Music* music = Mix_LoadMUS("/data/tone.mp3");
  if (!music) return failed("Mix_LoadMUS", Mix_GetError());
  double seconds = Mix_MusicDuration(music);
  /* A duration that cannot be told comes back as -1, which the lower bound also turns away. */
  if (seconds < 0.4 || seconds > 0.7) return failed("Mix_MusicDuration", "not the tone's half second");
  /* The same file is decoded whole into memory here, while Mix_LoadMUS decodes as it plays, so
     both ways of loading are tried. */
  Mix_Chunk* chunk = Mix_LoadWAV("/data/tone.mp3");
  if (!chunk) return failed("Mix_LoadWAV(mp3)", Mix_GetError());
  if (Mix_PlayMusic(music, 0) != 0) return failed("Mix_PlayMusic", Mix_GetError());
  /* Pull a few buffers as the browser would; the tone must reach them. */
  int peak = EM_ASM_INT({
    var node = Module.smokeAudio;
    if (!node || !node.onaudioprocess) return -1;
    var data = [];
    for (var c = 0; c < node.channels; c++) data.push(new Float32Array(node.size));
    var peak = 0;
    for (var round = 0; round < 8; round++) {
      /* The callback writes into the arrays that getChannelData hands out. Each round overwrites
         them, so the peak is gathered after every call. */
      node.onaudioprocess({outputBuffer: {numberOfChannels: node.channels, getChannelData: function(c) { return data[c]; }}});
      data.forEach(function(d) { d.forEach(function(v) { peak = Math.max(peak, Math.abs(v)); }); });
    }
    return Math.round(peak * 1000);
  });
  /* The peak crosses from JavaScript as an integer in thousandths, so 100 means an amplitude of
     0.1. The -1 for a missing audio node fails here too. */
  if (peak < 100) return failed("Mix_PlayMusic", "no tone in the audio output");

  if (TTF_Init() != 0) return failed("TTF_Init", TTF_GetError());
  TTF_Font* font = TTF_OpenFont("/data/font.ttf", 24);
  if (!font) return failed("TTF_OpenFont", TTF_GetError());
  SDL_Color ink = {20, 30, 40, 255};
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Tiny Atelier", ink);
  if (!text || text->w < 60) return failed("TTF_RenderUTF8_Blended", TTF_GetError());

  sqlite3* db = NULL;
  char* error = NULL;
  int rows = 0;
  if (sqlite3_open("/tmp/smoke.db", &db) != SQLITE_OK) return failed("sqlite3_open", sqlite3_errmsg(db));
  /* Only the SELECT yields a row, so count_rows runs once and reads "2" from the two inserted
     pairs. CREATE TABLE has no IF NOT EXISTS and needs a database without kv. */
  if (sqlite3_exec(db,
                   "CREATE TABLE kv(k TEXT PRIMARY KEY, v INTEGER);"
                   "INSERT INTO kv VALUES('coins', 30), ('hat', 1);"
                   "SELECT count(*) FROM kv;",
                   count_rows, &rows, &error) != SQLITE_OK || rows != 2)
    return failed("sqlite3_exec", error);
  sqlite3_close(db);

  const char xml[] =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
      "<key>name</key><string>sparkle</string><key>life</key><real>0.5</real></dict></plist>";
  plist_t plist = NULL;
  plist_from_xml(xml, (uint32_t)strlen(xml), &plist);
  plist_t name = plist ? plist_dict_get_item(plist, "name") : NULL;
  char* value = NULL;
  if (name) plist_get_string_val(name, &value);
  /* value stays null if the parsing, the lookup or the string read fails, so one test covers all
     three. */
  if (!value || strcmp(value, "sparkle") != 0) return failed("plist_from_xml", "no name in the dict");
  /* The string is a copy the caller must free, while name belongs to the dict and goes with
     plist_free. */
  free(value);
  plist_free(plist);

  printf("deps-smoke: ok (SDL %d.%d.%d, picture 2x2, MP3 %.2f s with peak %.3f, text %dx%d, "
         "sqlite %s, plist)\n", SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL, seconds,
         peak / 1000.0, text->w, text->h, sqlite3_libversion());
  /* The chunk and music are freed while the mixer is still open, and the font before TTF_Quit,
     since each needs its library running. */
  Mix_FreeChunk(chunk);
  Mix_FreeMusic(music);
  Mix_CloseAudio();
  TTF_CloseFont(font);
  TTF_Quit();
  Mix_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}
