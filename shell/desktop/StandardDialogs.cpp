/*
 * Builds the host's information windows and returns them without showing them. The three fixed
 * ones pass their texts to articles, which stacks numbered cards at fixed heights, while message
 * measures its text and fits the body to it. The caller still has to add buttons and show the
 * result.
 */
#include "shell/desktop/StandardDialogs.h"

#include <algorithm>

namespace dugout::StandardDialogs {
namespace {

struct Article {
    const char* heading;
    const char* text;
};

// An opening line above numbered cards.
Dialog* articles(const std::string& name, const std::string& title, const std::string& lead,
                 std::initializer_list<Article> list) {
    constexpr float kWidth = 720;
    constexpr float kLeadHeight = 40;
    constexpr float kCardHeight = 84;
    constexpr float kCardGap = 10;
    constexpr float kBadge = 40;
    constexpr float kTextLeft = 76;

    // The last card has no gap below it, hence the subtraction. Three articles give 40 + 3 * 94 -
    // 10 = 312.
    const float height = kLeadHeight + static_cast<float>(list.size()) * (kCardHeight + kCardGap) - kCardGap;
    auto* dialog = construct<Dialog>(name, title, Size{kWidth, height});
    // A frame height of 0 will do for texts, which hang from the top of their frame.
    dialog->addText(lead, {0, 0, kWidth, 0}, 19, Dialog::kText);
    float top = kLeadHeight;
    int number = 0;
    for (const Article& article : list) {
        dialog->addBox({0, top, kWidth, kCardHeight}, Dialog::kInk, Dialog::kRaised);
        // Centred in the height of the card: (84 - 40) / 2 puts the badge 22 below the card's top.
        Node* badge =
            dialog->addBox({18, top + (kCardHeight - kBadge) / 2, kBadge, kBadge}, Dialog::kRaised, Dialog::kLine);
        LabelTTF* numeral = Dialog::makeText(std::to_string(++number), 0, 20, Dialog::kGold, true);
        // The anchor in the middle keeps the numeral centred whatever its width.
        numeral->setAnchorPoint({0.5f, 0.5f});
        numeral->setPosition(badge->getContentSize().center());
        badge->addChild(numeral);
        // Leaves 16 free at the right edge: 720 - 76 - 16 = 628. The card height is fixed, so a
        // text that wraps to more lines does not push the next card down.
        const float textWidth = kWidth - kTextLeft - 16;
        dialog->addText(article.heading, {kTextLeft, top + 15, textWidth, 0}, 20, Dialog::kText, true);
        dialog->addText(article.text, {kTextLeft, top + 47, textWidth, 0}, 17, Dialog::kMuted);
        // With the values above, cards start at 40, 134 and 228, and the third ends at 312, the
        // height of the body.
        top += kCardHeight + kCardGap;
    }
    return dialog;
}

}  // namespace

Dialog* terms() {
    return articles(
        "terms", "이용 약관", "더그아웃에 오신 것을 환영합니다. 아래 내용을 확인해 주세요.",
        {{"무료로 즐기는 게임입니다", "AP와 캐시는 게임 안에서만 쓰이며, 실제 돈으로 사거나 바꿀 수 없습니다."},
         {"구단 기록이 저장됩니다", "진행 상황과 기기 정보는 접속한 게임 서버에 보관되고, 게임에만 쓰입니다."},
         {"구단과 선수는 모두 가상입니다", "게임에 나오는 이름과 기록은 실제 인물이나 단체와 관계가 없습니다."}});
}

Dialog* notice() {
    return articles(
        "notice", "공지 사항", "감독님, 오늘도 좋은 경기 기대하겠습니다.",
        {{"진행 상황은 자동으로 저장됩니다", "언제 게임을 끝내도 다음에 그대로 이어서 할 수 있습니다."},
         {"에너지와 티켓은 저절로 채워집니다", "게임을 꺼 둔 동안에도 시간이 지나면 충전됩니다."},
         {"마우스와 키보드로 편하게", "목록은 끌거나 휠로 넘기고, Esc 키를 누르면 이전 화면으로 돌아갑니다."}});
}

Dialog* event() {
    return articles("event", "이벤트", "놓치기 아까운 보상을 챙겨 가세요.",
                    {{"매일 출석 보상", "하루에 한 번, 접속만 해도 보상을 드립니다."},
                     {"업적 달성 보상", "구단을 키우며 업적을 달성하고 보상을 받으세요."},
                     {"선물함 확인", "도착한 선물은 메인 화면의 선물함에서 받을 수 있습니다."}});
}

Dialog* message(const std::string& name, const std::string& title, const std::string& text) {
    constexpr float kWidth = 540;
    // The label is made first because the dialog needs the size of its body at construction, and
    // that depends on how the text wraps.
    LabelTTF* label = Dialog::makeText(text, kWidth, 19, Dialog::kText);
    // The 8 is split into 4 above and 4 below. A text 60 high gives a body of 68, and one 20 high
    // gets the minimum of 48.
    auto* dialog = construct<Dialog>(name, title, Size{kWidth, std::max(48.0f, label->getHeight() + 8)});
    dialog->addToBody(label, {0, 4});
    return dialog;
}

}  // namespace dugout::StandardDialogs
