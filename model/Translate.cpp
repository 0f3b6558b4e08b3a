#include "Translate.h"

namespace {

TextTranslator installed = nullptr;

}  // namespace

void SetTextTranslator(TextTranslator translator) { installed = translator; }

std::string translate(const char* context, const char* source)
{
    return installed ? installed(context, source) : std::string(source);
}
