#pragma once
// What a document's languages ask of the document when its language changes: its value texts
// made again, the live ranges and the drawings' sizes brought up to date, and the language
// settings handed to the drawings' embedded objects.
namespace tabra {

struct ILanguageService;

class LanguageHost {
public:
    // Every value text made again in the current language.
    virtual void refreshLanguageTexts() = 0;
    // The settings' current language changed: the live ranges over the whole document are clipped
    // and the drawings are sized again.
    virtual void languageSwitched() = 0;
    // The settings as the language service of the drawings' embedded objects.
    virtual void shareLanguageService(ILanguageService* service) = 0;

protected:
    ~LanguageHost() = default;
};

}  // namespace tabra
