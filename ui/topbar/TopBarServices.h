#pragma once
#include "core/InstalledHook.h"
#include "core/PageState.h"
#include "ui/navigation/SlideState.h"

#include "platform/engine/Component.h"

#include <functional>
#include <memory>

namespace Quorvela {

class PageAssistantContent;

// What the top bar's shop button needs of the store, which a later part of the game provides: whether
// the product list is ready, the one action to run once it is, and the request for it. The default has
// no store: it is never ready and logs the request.
class TopBarShopAccess : public InstalledHook<TopBarShopAccess> {
public:
    virtual ~TopBarShopAccess() = default;
    virtual bool IsInitialized() const { return false; }
    // Replaces the store's on-initialise action.
    virtual void SetOnInitialize(std::function<void()> action) { (void)action; }
    // Asks the game server for the store's product identifiers.
    virtual void LoadShopProducts();
};

// The page assistant's advice for a page and slide, the 3D player card's advice, and whether a page or
// slide's advice was opened before; the page assistant provides it. The default has no advice.
class TopBarPageAssistant : public InstalledHook<TopBarPageAssistant> {
public:
    virtual ~TopBarPageAssistant() = default;
    virtual std::shared_ptr<const PageAssistantContent> GetContent(PageState page, SlideState slide) const {
        (void)page;
        (void)slide;
        return nullptr;
    }
    virtual std::shared_ptr<const PageAssistantContent> GetContentPlayerCard() const { return nullptr; }
    virtual bool PageAssistantShownBefore(PageState page, SlideState slide) const {
        (void)page;
        (void)slide;
        return false;
    }
};

// The page assistant's button in the top bar; the page assistant provides it.
class PageAssistantButton : public platform::Component {
public:
    virtual void Setup(std::shared_ptr<const PageAssistantContent> content, bool shownBefore) = 0;
};

} // namespace Quorvela
