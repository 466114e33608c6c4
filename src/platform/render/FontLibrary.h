#pragma once
// Internal to the renderer. SDL_ttf, opened at run time rather than linked, so a run that draws
// no text (--version, the command-line import) never maps it nor what it pulls in (FreeType,
// HarfBuzz, GLib, Graphite); a run that does opens it on a thread of its own while it starts
// (RenderLibraryPreload). The renderer is compiled against <SDL_ttf.h> for its types and calls
// SDL_ttf only through this table. The library opened is $LOOMWING_LIBSDL2_TTF when set (tests),
// otherwise SDL_ttf's soname. Thread-safe.
#include <SDL_ttf.h>

#include <optional>
#include <string>

namespace Platform::Render {

class FontLibrary {
 public:
  // The library with every function resolved (opened on the first call in the process), or
  // null when it cannot be: logged once, as a warning, and not retried.
  static const FontLibrary* Get();
  // What the first Get does.
  static std::optional<FontLibrary> Load(std::string& error);

  decltype(&::TTF_Init) init = nullptr;
  decltype(&::TTF_WasInit) wasInit = nullptr;
  decltype(&::TTF_Quit) quit = nullptr;
  decltype(&::TTF_OpenFont) openFont = nullptr;
  decltype(&::TTF_OpenFontRW) openFontRw = nullptr;
  decltype(&::TTF_CloseFont) closeFont = nullptr;
  decltype(&::TTF_FontAscent) fontAscent = nullptr;
  decltype(&::TTF_FontDescent) fontDescent = nullptr;
  decltype(&::TTF_FontLineSkip) fontLineSkip = nullptr;
  decltype(&::TTF_SizeUTF8) sizeUtf8 = nullptr;
  decltype(&::TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
};

}  // namespace Platform::Render
