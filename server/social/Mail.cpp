// The notice, letters and their claims.
#include "server/social/Mail.h"

#include <istream>

#include "data/tables/Infos.h"
#include "net/wire/FrameCutter.h"
#include "server/hero/Heroes.h"
#include "server/session/AllFeatures.h"
#include "server/social/Gifts.h"
#include "server/store/Json.h"
#include "server/world/Call.h"
#include "server/world/Economy.h"

namespace server {
namespace {

constexpr int kLifetime = 7 * kDay;
constexpr int kOrdinaryMail = 1;

// The two wire forms carry the item in different fields.
_SystemMessage messageOf(const Letter& letter) {
    return {.id = letter.id,
            .deleteTime = letter.expiresAt,
            .status = letter.claimed,
            .type = letter.type,
            .silver = letter.silver,
            .food = letter.food,
            .gold = letter.gold,
            .title = letter.title,
            .content = letter.text,
            .itemCode = letter.itemCode,
            .itemCount = letter.itemCount,
            .extraItemCode = letter.itemCode,
            .extraItemCount = letter.itemCount,
            .giftId = letter.giftId,
            .gloryCoin = letter.gloryCoins,
            .heroCoin = letter.arenaCoins};
}

// Measures by really encoding and packing the list, so the result is the size that the frame limit
// applies to.
size_t frameSize(const reply::Mail& list) {
    return wire::encode(list).enpacket().size();
}

// Letters leave the box only here, so that one that a client lists can always be claimed. The box has no bound, and
// comes in as many parts as the client's frames need; each opens with the notice, by which the client knows a part of
// the box and counts its unread letters with those of the parts before.
std::vector<Message> mailbox(World&, Player& player) {
    // A letter with a deadline stays until then, even when claimed, and is lost afterwards even
    // when not. A letter without one goes once it is claimed.
    std::erase_if(player.mail, [](const Letter& letter) {
        return letter.expiresAt == 0 ? letter.claimed : letter.expiresAt <= now();
    });
    const reply::Mail opening{{{.type = MailType::Notice, .title = "notice.title", .content = "notice.text"}}};
    // The size of a frame with no letters. Taking it from the frame of a single letter leaves what
    // that letter adds: were they 20 and 170 bytes, the letter would add 150.
    const size_t empty = frameSize({});
    std::vector<Message> parts;
    reply::Mail part = opening;
    size_t size = frameSize(part);
    for (const Letter& letter : player.mail) {
        reply::Mail one{{messageOf(letter)}};
        const size_t more = frameSize(one) - empty;
        // The second condition asks for at least one letter besides the notice. Without it, a
        // letter too large for any part would first send off a part holding nothing but the
        // notice.
        if (size + more > FrameCutter::kMaxFrameSize && part.items.size() > opening.items.size()) {
            // The full part is sent off and replaced by a fresh one with the notice, so the size
            // starts again from the notice's frame and not from zero.
            parts.push_back(wire::encode(std::exchange(part, opening)));
            size = frameSize(part);
        }
        part.items.push_back(std::move(one.items.front()));
        size += more;
    }
    // The last part goes out whatever it holds, so an empty box still sends the notice.
    parts.push_back(wire::encode(part));
    return parts;
}

// Pays everything a letter holds, once. `letter` points into player.mail, so nothing called here
// may add or remove letters. The grants get no World, which sendMail would need.
void claim(Player& player, int id) {
    const auto letter = std::ranges::find(player.mail, id, &Letter::id);
    require(letter != player.mail.end() && !letter->claimed, ErrorId::BadData);
    letter->claimed = true;
    // The type decides which table giftId belongs to: the same number means another gift in the
    // other table. For the remaining types giftId is not read.
    if (letter->type == MailType::Gift) grantGift(player, infos().giftInfo->getGiftModelData(letter->giftId));
    if (letter->type == MailType::SpendingGift)
        grantGift(player, infos().seventRechargeInfo->getGiftModelData(letter->giftId));
    gain(player, ResourceType::Yuanbao, letter->gold);
    if (letter->silver > 0) gain(player, ResourceType::Silver, letter->silver);
    if (letter->food > 0) gain(player, ResourceType::Food, letter->food);
    if (letter->itemCount > 0) grantItems(player, letter->itemCode, letter->itemCount);
    player.gloryCoins += letter->gloryCoins;
    player.arenaCoins += letter->arenaCoins;
}

void claimMail(Call& call, const request::UpdateMail& order) {
    if (order.claimed) claim(call.player, order.mailId);
}

// Reward letters lie in the same box and share its ids, so this request differs from claimMail in
// its form alone.
void claimActivityReward(Call& call, const request::UpdateActivity& order) {
    claim(call.player, order.id);
}

void welcome(World& world, Player& player) {
    sendMail(world, player,
             {.type = kOrdinaryMail,
              .title = "mail.welcome.title",
              .text = "mail.welcome.text",
              .gold = 100,
              .silver = 500,
              .food = 500});
}

// mail ACCOUNT JSON, with the fields of a Letter
std::string mailCommand(World& world, Player& player, std::istream& line) {
    std::string json;
    std::getline(line, json);
    auto letter = Json::to<Letter>(json);
    // By a letter of the notice type the client would take the message for a new part of the box.
    if (letter.type == MailType::Notice) letter.type = kOrdinaryMail;
    // An id given in the JSON does not last: sendMail puts the next serial in its place.
    sendMail(world, player, std::move(letter));
    return {};
}

}  // namespace

void sendMail(World& world, Player& player, Letter letter) {
    // The id and the deadline must be set before the push, since the client claims by that id. The
    // push in turn must come before the move below, which empties the letter.
    letter.id = ++player.lastSerial;
    if (letter.type == MailType::Expiring) letter.expiresAt = now() + kLifetime;
    if (letter.type == MailType::ActivityReward) {
        world.push(player, reply::ActivityMail{{messageOf(letter)}});
    } else {
        world.push(player, reply::Mail{{messageOf(letter)}});
    }
    player.mail.push_back(std::move(letter));
}

void addMail(Features& features) {
    // The reply is named here because mailbox returns encoded parts, whose type does not tell
    // which reply they are.
    features.state(Reply::Mail, mailbox);
    features.on(claimMail);
    features.on(claimActivityReward);
    features.created.add(welcome);
    features.commands["mail"] = mailCommand;
}

}  // namespace server
