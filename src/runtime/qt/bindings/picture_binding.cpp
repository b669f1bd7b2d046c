// A picture box: its back colour, a picture at the top left, an optional frame;
// it holds controls of its own, is clickable and takes drops.

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/bindings/wiring.h"
#include "runtime/qt/icons.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

QObject* make(const BindingContext& context, const rt::PictureLook&) {
    auto* picture = new PictureBoxWidget(context.parent);
    wireClicks(*picture, context);
    wireDrops(*picture, context);
    return picture;
}

void apply(QObject& object, const rt::PictureLook& look, const rt::PictureLook* before) {
    auto& picture = static_cast<PictureBoxWidget&>(object);
    applyCommon(picture, look, before);
    if (changed(look, before, &rt::PictureLook::back))
        picture.setBackColour(toQColor(look.back));
    if (changed(look, before, &rt::PictureLook::icon)) {
        picture.setIcon(look.icon.empty() ? QPixmap()
                                          : iconPixmap(look.icon, picture.devicePixelRatioF()));
    }
    if (changed(look, before, &rt::PictureLook::framed))
        picture.setFramed(look.framed);
    applySight(picture, look, before);
}

}  // namespace rtqt
