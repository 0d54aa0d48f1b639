// The main actor meets the object_lists. The solid kinds have their routines in solids.cpp.
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

// A kind is looked up as kind minus first_kind, so the table serves kinds 3 to 103.
constexpr int first_kind = 3, kind_count = 101;

// The table alone decides which kind reaches which case of meet_object. Several kinds may share
// one target.
constexpr Table<Address> scenery_cases{0x801093E0};
// meet_hazard is the address under which hazard() is installed at the end of the file, so the walk
// reaches it by a call, while blocks and places run inside the walk.
constexpr Routine meet_solid{0x8010AF84}, meet_springy{0x8010BFAC}, meet_ceiling{0x8010C410}, meet_hazard{0x8010B424};

/// The main actor's height against a span that starts `above` over the object's y.
bool is_level_with(Ptr<Actor> player, Ptr<Actor> object, s32 above, s32 span) {
    // Only the main actor's own offset and height enter here; the object gives just its y. With
    // 110 and 220, as hazard() passes them, the lead is the vertical offset plus 110 and the span
    // is the height plus 220.
    const s32 dy = player->y() - object->y(), lead = player->vertical_offset() + above;
    return in_contact_window(dy, lead, player->height() + span);
}
/// The same over the object's own span, each pair of fields read after the heights.
bool overlaps_in_height(Ptr<Actor> player, Ptr<Actor> object) {
    // Unlike is_level_with, this takes the offset and height of both records, so the object's own
    // size decides the overlap.
    const s32 dy = player->y() - object->y();
    const s32 lead = player->vertical_offset() + object->vertical_offset();
    const s32 span = player->height() + object->height();
    return in_contact_window(dy, lead, span);
}

// ---- blocks ----

constexpr int pushing_motion = 198;
// Two different records carry these bits: the main actor gets pushing, the block gets
// being_pushed.
constexpr u8 pushing = 0x08, being_pushed = 0x80;  // in turn_code

// The verdict tells the caller what is left to do: nothing after held_off, the old marks put back
// after touched, and push_block followed by the marks after pushed.
enum BlockContact { held_off, touched, pushed };

/// The main actor's push code, read once for the test and the push.
constexpr Int push_code{a0};
// The test also loads push_code, which push_block reads later. Only the pushed verdict guarantees
// that it was loaded for this block, so nothing between the two may reuse a0.
bool pushes_from_its_side(Ptr<Player> player) {
    push_code = player->turn_code();
    return (push_code & 1) == player->side();
}

/// After held_off the block's earlier contact marks are not put back.
Answer meet_block(Ref<Player> player, Ref<Actor> block, Int marks) {
    // The marks are saved before meet_solid runs, because the callers OR this value into whatever
    // contact() holds afterwards.
    SECTION(0) {
        marks = block->contact();
        CALL(meet_solid(player, block), 0x00, 3);
        if (answer != ContactResult::beside) return done(touched);
        // Only a contact from beside gets this far. A main actor with something in hand, a block
        // of kind 48 or a block with its carrying bit set is never pushed.
        IF (AT(0x0C, 4, word(player->held()) != 0), OR(0x1C, 4, block->kind() == ListKind::kind_48),
            OR(0x2C, 5, block->contact() & Stacking::carrying))
            return done(held_off);
        // Both conditions are needed: bit 0 of the push code must equal the main actor's side, and
        // the pose must be the pushing motion. Standing against the block in another pose counts
        // as touched.
        IF (AT(0x40, 5, pushes_from_its_side(player)), AND(0x54, 4, player->pose() == pushing_motion))
            return done(pushed);
        return done(touched);
    }
}

// Bit 0 of the code picks the block's direction bits: code 0 gives 3 << 4, so the block gains
// 0xB0, and code 1 gives 2 << 4, so it gains 0xA0. The main actor's code 1 becomes 0x09. The
// block's bits are ORed in, so earlier ones stay.
void push_block(Ptr<Player> player, Ptr<Actor> block) {
    const u8 code = push_code;
    player->turn_code() = code | pushing;
    block->turn_code() |= being_pushed | (3 - (code & 1)) << 4;
    state_6_request_allowed = 0;
}

// The same sequence as the block case in meet_object, for one pair handed in by a caller. A change
// to the order or to the verdicts has to be made in both places.
Answer block_handler() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Player> player{s1};
    constexpr Ref<Actor> block{s0};
    constexpr Int marks{s2};

    ROUTINE(0x8010E974, 9) {
        frame.open();
        player = a0, block = a1;
        RUN(0x8010E998, 0x8010E9EC, meet_block(player, block, marks));
        if (verdict() == held_off) goto finish;
        if (verdict() == pushed) {
            BLOCK(0x8010E9FC, 11);
            push_block(player, block);
        }
        JOIN(0x8010EA28, 4);
        block->contact() |= marks;
    finish:
        JOIN(0x8010EA38, 6);
        return frame.ret();
    }
}

// ---- a place to step aside into ----

constexpr int offer_half_width = 600, offer_code = 0xC100, offer_prompt = 0x4A;

// This is the z test alone, sized by fields of both records. The x test in offer_place uses a
// fixed 600 instead.
bool is_abreast(Ptr<Actor> player, Ptr<Actor> place) {
    const s32 dz = player->z() - place->z(), lead = reach_sum(player, place);
    return in_contact_window(dz, lead, player->half_82() + place->half_82());
}

/// Within its box the place is marked, and outside a scene it is offered to the main actor.
Answer offer_place(Ref<Player> player, Ref<Actor> place) {
    // All three axes must pass, z first, then x, then height. A place that fails one of them is
    // left untouched, and an offer made earlier is not withdrawn here.
    SECTION(0) {
        IF (is_abreast(player, place),
            AND(0x00, 9, in_contact_window(player->x() - place->x(), offer_half_width, 2 * offer_half_width)),
            AND(0x24, 14, overlaps_in_height(player, place))) {
            BLOCK(0x5C, 6);
            // The mark is set before the gate byte is tested, so a nonzero object_gate_byte
            // suppresses the offer but not the mark.
            place->event() = true;
            if (object_gate_byte) return done();
            BLOCK(0x74, 11);
            interaction_code = offer_code;
            focus_object_ptr = place;
            prompt_code = offer_prompt;
            // The angle comes from the main actor's facing, turned back by a quarter turn, and not
            // from the place.
            interaction_angle = player->facing() - quarter_turn;
        }
        return done();
    }
}

Answer place_handler() {
    // offer_place makes no calls, so this handler opens no frame and works directly on a0 and a1.
    // A call added there would overwrite ra and the argument registers.
    ROUTINE(0x8010E88C, 16) {
        RUN(0x8010E8CC, 0x8010E940, offer_place(Ref<Player>{a0}, Ref<Actor>{a1}));
        JOIN(0x8010E96C, 2);
        return ret();
    }
}

// ---- a hazard ----

constexpr int flare_reach = 220, flare_height = 220;

/// While it is live a touch is reported, and it flares out at a main actor whose colour fade bit is set.
Answer hazard() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Player> player{s2};
    constexpr Ref<Actor> object{s3};
    constexpr Int dx{s1}, dz{s0};

    ROUTINE(0x8010B424, 11) {
        frame.open();
        player = a0, object = a1;
        // A zero selector means the hazard is not live: it still gets the plain contact test at
        // the end, but nothing is reported.
        if (!object->selector()) {
            BLOCK(0x8010B5C0, 1);
        } else IF (AT(0x8010B450, 6, main_actor->condition() & colour_fade)) {
            // The flare replaces the touch as the condition for a report. Out of its range the
            // routine ends without a contact test. The distance limit is inclusive: with a reach
            // of 50, a distance of 270 passes and 271 does not.
            BLOCK(0x8010B468, 18);
            CALL(measure_offset(object, player, dx, dz), 0x8010B4B0, 7);
            IF (u16(answer) > player->reach() + flare_reach,
                OR(0x8010B4CC, 12, !is_level_with(player, object, flare_height / 2, flare_height)))
                goto finish;
            BLOCK(0x8010B4FC, 7);
            // Distance and angle are stored, and resident_80058304 is called, even while
            // contact_turn_held is set; only the event and the report depend on that flag.
            at<s32>(contact_distance.address) = s16(answer);
            CALL(measure_direction(dx, dz), 0x8010B518, 3);
            contact_angle = answer;
            JOIN(0x8010B524, 2);
            BLOCK(0x8010B52C, 2);
            CALL(resident_80058304(player, 1), 0x8010B534, 5);
            if (!contact_turn_held) {
                BLOCK(0x8010B548, 9);
                // The event byte is half a turn away from contact_angle, so the angle must have
                // been stored before this line.
                player->event() = to_byte_angle(contact_angle + half_turn);
                CALL(report_contact(player, object, 0), 0x8010B56C, 2);
            }
        } else {
            BLOCK(0x8010B574, 3);
            CALL(test_contact(player, object), 0x8010B580, 2);
            IF (answer, AND(0x8010B588, 4, !contact_turn_held)) {
                BLOCK(0x8010B598, 8);
                CALL(report_contact_at_angle(player, object, 0), 0x8010B5B8, 2);
            }
            // This branch has already made its contact test and must not fall into the shared one
            // below.
            goto finish;
        }
        // Reached with a zero selector and also after a flare, so a flaring hazard gets the
        // ordinary contact test as well.
        JOIN(0x8010B5C4, 2);
        CALL(test_contact(player, object), 0x8010B5CC);
    finish:
        BLOCK(0x8010B5CC, 7);
        return frame.ret();
    }
}

// ---- the walk ----

constexpr Ref<Player> player{s1};
// The walk and its cases share these two registers. The handlers above declare their own player
// and object, in other registers, which hide these names.
constexpr Ref<Actor> object{s0};

/// The mouth's height, kept from the test for the store.
constexpr Int object_y{v1};
// A smaller y counts as higher. The height read here stays in object_y, and the store in
// meet_case_8010D81C relies on this test having just run.
bool is_above(Ptr<Actor> player, Ptr<Actor> object) {
    const s16 y = player->y();
    object_y = object->y();
    return y < s16(object_y);
}

/// Case 0x8010D81C: with entry_flag set it holds the main actor down on it, unless its contact code is 4.
Answer meet_case_8010D81C() {
    SECTION(0x8010D830) {
        if (is_dealt_with(object)) return done();
        BLOCK(0x8010D830, 3);
        CALL(test_actor_contact(player, object), 0x8010D83C, 2);
        if (!answer) return done();
        // With entry_flag clear, or with contact code 4, the object is only marked. Otherwise a
        // main actor above object_y is set to it: from y -50 over an object at 0 it goes to 0,
        // while at y 20 it stays, and in neither case is the mark set here.
        IF (AT(0x8010D844, 4, !entry_flag), OR(0x8010D854, 4, player->contact_code() == Hold::code_4)) {
            BLOCK(0x8010D864, 2);
            object->contact() = true;
        } else IF (AT(0x8010D86C, 6, is_above(player, object))) {
            BLOCK(0x8010D884, 2);
            player->y() = object_y;
        }
        return done();
    }
}

/// An obstacle that notices the main actor from some way off.
Answer meet_watcher() {
    constexpr int watch_reach = 200, watch_height = 320;

    SECTION(0x8010DAAC) {
        CALL(measure_distance_between(object, player), 0x8010DAAC, 6);
        // The mark is set for coming near, before the contact test, whose answer is not used. Here
        // the lead is the full 320 of the span, where the hazard uses half of its span.
        IF (u16(answer) <= player->reach() + watch_reach,
            AND(0x8010DAC4, 12, is_level_with(player, object, watch_height, watch_height))) {
            BLOCK(0x8010DAF4, 4);
            object->contact() = true;
            CALL(test_contact(player, object), 0x8010DB04, 2);
        }
        return done();
    }
}

Answer meet_object() {
    constexpr Int index{v1}, marks{s2};

    SECTION(0x8010D794) {
        BLOCK(0x8010D794, 6);
        // The unsigned compare rejects both ends at once: kind 2 wraps to 0xFFFFFFFF, kind 103
        // gives 100 and passes, and kind 104 gives 101 and is left alone.
        if (u32(index = object->kind() - first_kind) >= kind_count) return done();
        BLOCK(0x8010D7AC, 7);
        JUMP(scenery_cases[index])
        CASE(0x8010D7C8, 4) CALL(meet_springy(player, object, object->part(0)), 0x8010D7D8, 2);
        CASE(0x8010D7E0, 3) CALL(resident_8001FAE0(player, object), 0x8010D7EC, 2);
        CASE(0x8010D7F4, 3) CALL(resident_80020868(player, object), 0x8010D800, 2);
        CASE(0x8010D808, 3) CALL(resident_8002311C(player, object), 0x8010D814, 2);
        CASE(0x8010D81C, 5) RUN(0x8010D830, 0x8010D884, meet_case_8010D81C());
        CASE(0x8010D88C, 3) CALL(resident_80020B08(player, object), 0x8010D898, 2);
        CASE(0x8010D8A0, 3) CALL(resident_80023764(player, object), 0x8010D8AC, 2);
        CASE(0x8010D8B4, 4) {
            RUN(0x8010D8C4, 0x8010D918, meet_block(player, object, marks));
            // As in block_handler, held_off leaves without restoring the marks, so marks is used
            // only after the other two verdicts.
            if (verdict() == held_off) return done();
            if (verdict() == pushed) {
                BLOCK(0x8010D928, 10);
                push_block(player, object);
            }
            JOIN(0x8010D950, 5);
            object->contact() |= marks;
        }
        CASE(0x8010D964, 14) RUN(0x8010D99C, 0x8010DA10, offer_place(player, object));
        CASE(0x8010DA3C, 3) CALL(meet_hazard(player, object), 0x8010DA48, 2);
        CASE(0x8010DA50, 3) CALL(resident_8001FC50(player, object), 0x8010DA5C, 2);
        CASE(0x8010DA64, 18) RUN(0x8010DAAC, 0x8010DB04, meet_watcher());
        CASE(0x8010DB0C, 3) CALL(meet_ceiling(player, object), 0x8010DB18, 1);
        ALSO(0x8010DB18);
        END_JUMP
        return done();
    }
}

Answer meet_scenery() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Entry entry{s4};

    ROUTINE(0x8010D720, 17) {
        frame.open();
        player = a0;
        // The loop tests at its end, so an empty list must be turned away here. Entries that
        // take_active rejects still pass through walk_goes_on, which moves the walk along.
        if (begin_list_a(entry, object_lists)) {
            BLOCK(0x8010D764, 3);
            s3 = 1, s5 = progress_flags;
            do {
                JOIN(0x8010D770, 9);
                if (take_active(entry, object)) RUN(0x8010D794, 0x8010DB18, meet_object());
                JOIN(0x8010DB1C, 4);
            } while (walk_goes_on());
        }
        BLOCK(0x8010DB2C, 9);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010B424, hazard());
BODY(stage_z, func_8010D720, meet_scenery());
BODY(stage_z, func_8010E88C, place_handler());
BODY(stage_z, func_8010E974, block_handler());
