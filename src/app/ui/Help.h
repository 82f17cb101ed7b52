#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace qb {

/// The help picture, with the credits and the app's version one tap behind it.
class Help : public Sprite {
public:
    Help(Texture credits, Texture help);

    void destroy();

private:
    void showCredits(bool shown);
    void close();

    Ref<Image> CreditsImg;
    Ref<TextField> buildText;
};

}  // namespace qb
