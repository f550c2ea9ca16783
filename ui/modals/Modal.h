#pragma once
#include "ui/modals/ModalData.h"
#include "ui/modals/ModalType.h"

#include "platform/engine/Component.h"

namespace Quorvela {

// The base behaviour of every modal template. The template sets modalType; the modal manager hands the
// data over when it sets the modal (it may be absent).
class Modal : public platform::Component {
public:
    ModalType modalType = ModalType::EMPTY;
    ModalDataPtr modalData;

    // Played when the modal starts to show; most modals play nothing.
    virtual void OpenModalSound() {}
    // Played when the modal starts its animated hide.
    virtual void CloseModalSound();
};

} // namespace Quorvela
