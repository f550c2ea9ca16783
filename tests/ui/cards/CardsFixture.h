#pragma once
#include "tests/ui/cards/FakePhotoShoot.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/badges/BadgeTemplates.h"
#include "ui/cards/CardTemplates.h"

#include <memory>

namespace Quorvela {

// The widget fixture with the card and badge templates registered and a recording render service.
class CardsFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        CardTemplates::RegisterAll();
        BadgeTemplates::RegisterAll();
        photos = FakePhotoShoot::Install();
    }

    std::shared_ptr<FakePhotoShoot> photos;
};

} // namespace Quorvela
