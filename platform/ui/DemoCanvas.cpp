/*
 * Builds a sample interface in code: a canvas whose children are a background, two texts, a row of
 * pictures, a button and a list. BuildDemoCanvas creates the objects from back to front and wires
 * the two live parts. The button's callback rewrites its caption with the click count, and
 * DemoListSource supplies the list with DemoRow cells on request.
 */
#include "platform/ui/DemoCanvas.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace platform {
namespace {

Text* AddText(SceneObject* parent, const std::string& name, const std::string& text, float size) {
    auto* rt = RectTransform::Create(name, parent);
    auto* label = rt->GetSceneObject().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    // Labels take no hits, so a press on the button's caption lands on the image beneath it.
    label->SetRaycastTarget(false);
    return label;
}

class DemoRow : public RecyclingCellView {
public:
    Text* label = nullptr;
    Image* background = nullptr;
    void Show(int index) {
        background->SetColor(index % 2 ? Color::FromBytes(0x33, 0x33, 0x33)
                                       : Color::FromBytes(0x46, 0x46, 0x46));
        // Indices count from 0 but the text counts from 1: index 0 reads "Row 1" and index 99
        // reads "Row 100".
        label->SetText("Row <color=#29ABE2>" + std::to_string(index + 1) + "</color>");
    }
};

class DemoListSource : public Component, public RecyclingListDataSource {
public:
    DemoListSource() = default;
    int GetNumberOfCells(RecyclingListView&) override { return 100; }
    // Sizes are mixed on purpose of the index alone: 0, 10, 20 and so on are 120, the rest 90, so
    // a row's size stays the same between calls.
    float GetCellViewSize(RecyclingListView&, int index) override { return index % 10 == 0 ? 120 : 90; }
    RecyclingCellView* GetCellView(RecyclingListView& list, int dataIndex, int) override {
        // The lambda builds a row from nothing: the view and its background sit on the row object,
        // the label on a child, which is therefore drawn over the background.
        auto* row = list.GetCellView<DemoRow>("row", [](SceneObject* parent) {
            auto* rt = RectTransform::Create("Row", parent);
            auto* object = &rt->GetSceneObject();
            auto* view = object->AddComponent<DemoRow>();
            view->background = object->AddComponent<Image>();
            view->label = AddText(object, "Label", "", 40);
            view->label->GetRectTransform()->Stretch(30, 0, 30, 0);
            view->label->SetAlignment(TextAlignment::Left);
            return object;
        });
        // Filled in on every request, because a reused row still carries the colour and text of
        // the index it showed before.
        if (row)
            row->Show(dataIndex);
        return row;
    }
};

// A checked picture, to show textures.
std::shared_ptr<Texture> Checker() {
    auto texture = std::make_shared<Texture>(64, 64, std::vector<std::uint8_t>{}, "checker");
    // Squares are 16 pixels wide, so the picture has 4 by 4 of them. Pixel (0, 0) has the even sum
    // 0 and is purple; pixel (16, 0) has the sum 1 and is white.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            texture->SetPixel(
                x, y, ((x / 16 + y / 16) % 2) ? Color{1, 1, 1, 1} : Color::FromBytes(0x66, 0x2D, 0x91));
    return texture;
}

} // namespace

SceneObject* BuildDemoCanvas(SceneObject* parent) {
    auto* root = RectTransform::Create("DemoCanvas", parent);
    SceneObject* canvasObject = &root->GetSceneObject();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    // These two settings count only while no canvas stands above this one, since a nested canvas
    // takes its root's factor. A 1080 by 1920 screen gives 1 and a 2160 by 3840 screen gives 2.
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);

    // Created first, so every later sibling is drawn on top of it.
    auto* background = RectTransform::Create("Background", canvasObject);
    background->Stretch();
    background->GetSceneObject().AddComponent<Image>()->SetColor(Color::FromBytes(0x10, 0x18, 0x30));

    auto* title = AddText(canvasObject, "Title", "<b>Quorvela</b> <color=#FFAE01>interface</color> demo", 72);
    // The anchors span the parent's top edge, so the size is relative in x: on a 1080 wide canvas
    // the title is 1080 - 80 = 1000 wide. It covers 60 to 170 units below the top.
    title->GetRectTransform()->SetAnchors({0, 1}, {1, 1});
    title->GetRectTransform()->SetPivot({0.5f, 1});
    title->GetRectTransform()->SetSizeDelta({-80, 110});
    title->GetRectTransform()->SetAnchoredPosition({0, -60});
    title->SetAlignment(TextAlignment::Center);

    auto* subtitle =
        AddText(canvasObject, "Subtitle",
                "Texts, images, a button and a recycling list, laid out in a 1080 by 1920 reference "
                "canvas. <s>Struck</s> and <size=30>small</size> text.",
                38);
    subtitle->GetRectTransform()->SetAnchors({0, 1}, {1, 1});
    subtitle->GetRectTransform()->SetPivot({0.5f, 1});
    subtitle->GetRectTransform()->SetSizeDelta({-120, 150});
    subtitle->GetRectTransform()->SetAnchoredPosition({0, -180});
    subtitle->SetAlignment(TextAlignment::Top);
    subtitle->SetColor(Color::FromBytes(0xA0, 0xA0, 0xA0));

    auto* swatches = RectTransform::Create("Images", canvasObject);
    swatches->SetAnchors({0.5f, 1}, {0.5f, 1});
    swatches->SetPivot({0.5f, 1});
    swatches->SetSizeDelta({900, 200});
    swatches->SetAnchoredPosition({0, -360});
    auto* row = swatches->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    // The row has four children, three swatches and the checker picture, so the gaps take 3 * 40 =
    // 120 of its 900 units.
    row->SetSpacing(40);
    row->SetChildForceExpandHeight(true);
    const Color colours[] = {Color::FromBytes(0xFF, 0x6F, 0x00), Color::FromBytes(0x10, 0xB1, 0x11),
                             Color::FromBytes(0x00, 0x6A, 0xE2)};
    for (int i = 0; i < 3; ++i) {
        auto* swatch = RectTransform::Create("Swatch" + std::to_string(i + 1), &swatches->GetSceneObject());
        auto* image = swatch->GetSceneObject().AddComponent<Image>();
        image->SetColor(colours[i]);
        if (i == 2) {
            image->SetType(ImageType::Filled);
            image->SetFillMethod(FillMethod::Radial360);
            image->SetFillOrigin(2);
            image->SetFillAmount(0.7f);
        }
    }
    auto* picture = RectTransform::Create("Picture", &swatches->GetSceneObject());
    picture->GetSceneObject().AddComponent<RawImage>()->SetTexture(Checker());

    auto* buttonRect = RectTransform::Create("Button", canvasObject);
    buttonRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    buttonRect->SetPivot({0.5f, 1});
    buttonRect->SetSizeDelta({600, 130});
    buttonRect->SetAnchoredPosition({0, -610});
    buttonRect->GetSceneObject().AddComponent<Image>()->SetColor(Color::FromBytes(0xFF, 0x6F, 0x00));
    auto* button = buttonRect->GetSceneObject().AddComponent<Button>();
    auto* caption = AddText(&buttonRect->GetSceneObject(), "Label", "Pressed 0 times", 48);
    caption->GetRectTransform()->Stretch();
    caption->SetAlignment(TextAlignment::Center);
    auto clicks = std::make_shared<int>(0);
    // The callback captures the caption as a bare pointer, so it is bound to the caption's weak
    // handle. The count sits behind a shared_ptr, so copies of the callback share one total.
    button->OnClick.Add(OwnedCallback<>(caption->WeakThis<Text>(), [caption, clicks] {
        ++*clicks;
        caption->SetText("Pressed " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times"));
    }));

    auto* listRect = RectTransform::Create("List", canvasObject);
    // The inset of 800 keeps the list below the button, which ends 610 + 130 = 740 under the top
    // edge.
    listRect->Stretch(60, 60, 60, 800);
    SceneObject* listObject = &listRect->GetSceneObject();
    listObject->AddComponent<Image>()->SetColor(Color::FromBytes(0x20, 0x20, 0x20));
    auto* list = listObject->AddComponent<RecyclingListView>();
    list->SetSpacing(6);
    list->SetPadding({0, 0, 6, 6});
    // The source is a component of the list's own object, so the two share a lifetime and nobody
    // else has to hold it.
    auto* source = listObject->AddComponent<DemoListSource>();
    list->SetDataSource(source);
    return canvasObject;
}

} // namespace platform
