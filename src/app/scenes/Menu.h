#pragma once

#include "app/ui/Settings.h"
#include "platform/display/Button.h"

namespace qb {

/// The main menu: four large buttons over a row of small ones.
class Menu : public Sprite {
public:
    Menu();

    /// Shows the more-apps and parents' buttons if the catalogue lists any app.
    void MoreAppsLoaded();

    /// For the parents' area, after its gate was failed or closed.
    void enableButtons();
    void showHelpPage();

private:
    struct Choice;

    void addChoice(const Choice& choice);
    Ref<Button> addSmallButton(const char* texture, Point where, void (Menu::*action)());
    void choose(const Choice& choice);
    void showMoreApps();
    void showParents();
    void HideSettings();
    void FocusGained();

    bool canTap = true;
    Ref<Button> Parents;
    Ref<Button> Apps;
    Ref<Button> Options;
    Ref<Settings> settingsPopUp;
};

}  // namespace qb
