// The main actor's searches of the lists: for someone to speak to, and for something to take hold of.
#include "game/contact.h"
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

constexpr Routine test_hand_contact = resident_80024338, test_grab{0x8010E240};

// ---- speaking ----

/// The characters that answer, by how far off they hear.
enum Listener { plain = 1, keen = 6, second_plain = 23, first_of_three = 35, last_of_three = 37 };
constexpr int spoken_to = 2;

constexpr Ref<Actor> listener{s0};

/// Answers whether this kind listens at all.
Answer find_earshot(Int earshot) {
    constexpr Int kind{v1};

    SECTION(0x8010ADF4) {
        BLOCK(0x8010ADF4, 6);
        kind = listener->kind();
        if (!is_between(kind, first_of_three, last_of_three)) {
            BLOCK(0x8010AE0C, 4);
            if (kind == keen) {
                BLOCK(0x8010AE1C, 15);
                earshot = divide_by<10>(listener->reach() * 35);
                return done(true);
            }
            IF (AT(0x8010AE58, 2, kind != plain), AND(0x8010AE60, 3, kind != second_plain)) return done(false);
        }
        BLOCK(0x8010AE6C, 4);
        earshot = listener->reach() * 3;
        return done(true);
    }
}

Answer search_characters(Ref<Player> player, Entry entry) {
    constexpr Int earshot{a2};

    SECTION(0x8010ADB4) {
        BLOCK(0x8010ADB4, 3);
        s1 = s3 = scratchpad, s2 = spoken_to;
        do {
            JOIN(0x8010ADC0, 9);
            IF (take_active(entry, listener), AND(0x8010ADE4, 4, listener->category() == own_contact_category)) {
                RUN(0x8010ADF4, 0x8010AE6C, find_earshot(earshot));
                if (!passed()) goto next;
                JOIN(0x8010AE7C, 2);
                CALL(test_within_radius(player, listener, earshot), 0x8010AE84, 2);
                if (!answer) goto next;
                BLOCK(0x8010AE8C, 4);
                end_walk();
                selected_object_ptr = listener;
                listener->event() = spoken_to;
            }
        next:
            JOIN(0x8010AE9C, 4);
        } while (walk_goes_on());
        return done();
    }
}

Answer search_talkers(Ref<Player> player) {
    constexpr Entry entry{s1};

    SECTION(0x8010AEC0) {
        BLOCK(0x8010AEC0, 9);
        s2 = scratchpad;
        if (!begin_list_b(entry, object_lists)) return done();
        do {
            BLOCK(0x8010AEE4, 9);
            IF (take_active(entry, listener), AND(0x8010AF08, 8, listener->kind() == ListKind::kind_50)) {
                CALL(test_within_radius(player, listener, listener->reach()), 0x8010AF28, 2);
                if (answer) {
                    BLOCK(0x8010AF30, 6);
                    selected_object_ptr = listener;
                    end_walk();
                    listener->event() = spoken_to;
                }
            }
            JOIN(0x8010AF48, 4);
        } while (walk_goes_on());
        return done();
    }
}

/// Answers the first that is near enough, or 0.
Answer find_listener() {
    constexpr Frame frame{48, 16, s4, s5, ra, s3, s2, s1, s0};
    constexpr Entry entry{s4};
    constexpr Ref<Player> player{s5};
    constexpr Int count{v0};

    ROUTINE(0x8010AD64, 20) {
        frame.open(1);
        entry = actor_lists->list_b();
        count = actor_lists->count_b();
        frame.save_from(1);
        selected_object_ptr = nullptr;
        object_pass_cursor = count;
        player = main_actor;
        if (count != 0) {
            RUN(0x8010ADB4, 0x8010AE9C, search_characters(player, entry));
        }
        BLOCK(0x8010AEAC, 5);
        if ((answer = selected_object_ptr) == 0) {
            RUN(0x8010AEC0, 0x8010AF48, search_talkers(player));
            BLOCK(0x8010AF58, 2);
            answer = selected_object_ptr;
        }
        JOIN(0x8010AF60, 9);
        return frame.ret();
    }
}

// ---- taking hold ----

constexpr int hanging_height = -27, hanging_inset = 12;

/// A block that is being pushed can be climbed from one side only.
Answer is_on_free_side(Ref<Player> player, Ref<Actor> block) {
    constexpr Int side{v0}, push{v1};

    SECTION(0x8010E264) {
        BLOCK(0x8010E264, 4);
        side = player->side() != 0;
        push = block->turn_code();
        PASS(0x8010E274, 4, !side);
        PASS(0x8010E284, 2, !side && push);
        PASS(0x8010E28C, 2, !side && push & 1);
        PASS(0x8010E294, 4, side);
        PASS(0x8010E2A4, 2, side && push);
        return done(push == 0 || (push & 1) == side);
    }
}

Answer grip_block(Ref<Player> player, Ref<Actor> block) {
    constexpr Int edge{v1}, roll{v0};

    SECTION(0x8010E2AC) {
        BLOCK(0x8010E2AC, 4);
        edge = grab_reach;
        if (flag_halfword_negative(player)) {
            BLOCK(0x8010E2BC, 1);
            edge = short_grab_reach;
        }
        JOIN(0x8010E2C0, 6);
        edge -= block->vertical_offset();
        IF (edge < player->hold_height(), OR(0x8010E2D8, 5, block->contact() & Stacking::carrying)) {
            BLOCK(0x8010E308, 1);
            player->hold_mode() = GrabMode::mode_1;
        } else {
            BLOCK(0x8010E2EC, 7);
            player->hold_mode() = GrabMode::mode_2;
            player->hold_height() = edge;
        }
        JOIN(0x8010E30C, 8);
        player->contact_code() = GrabState::grabbed;
        selected_object_ptr = block;
        if (player->side()) {
            BLOCK(0x8010E32C, 5);
            roll = -block->rotation_z() & angle_mask;
        } else {
            BLOCK(0x8010E340, 1);
            roll = block->rotation_z();
        }
        JOIN(0x8010E344, 5);
        player->rotation_z() = roll;
        end_walk();
        return done();
    }
}

/// Answers whether the main actor has taken hold of the block.
Answer test_grab_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Player> player{s0};
    constexpr Ref<Actor> block{s1};

    ROUTINE(0x8010E240, 7) {
        frame.open();
        player = a0, block = a1;
        CALL(test_hand_contact(player, block), 0x8010E25C, 2);
        if (!answer) goto finish;
        RUN(0x8010E264, 0x8010E2A4, is_on_free_side(player, block));
        if (!(answer = passed())) goto finish;
        RUN(0x8010E2AC, 0x8010E344, grip_block(player, block));
        answer = true;
    finish:
        JOIN(0x8010E358, 5);
        return frame.ret();
    }
}

/// The hand test leaves its direction in the word where other tests leave a distance.
Answer grab_handhold(Ref<Player> player, Ref<Actor> handhold) {
    SECTION(0) {
        if (handhold->selector()) return done();
        BLOCK(0x00, 2);
        CALL(test_hand_contact(player, handhold), 0x08, 2);
        if (!answer) return done();
        BLOCK(0x10, 19);
        {
            const s32 direction = at<s32>(contact_distance.address);
            handhold->contact() = true;
            handhold->event() = to_byte_angle(direction + half_turn);
        }
        player->hold_height() = hanging_height;
        player->contact_code() = GrabState::attached;
        player->hold_mode() = 0;
        selected_object_ptr = handhold;
        end_walk();
        player->hold_distance() = reach_sum(player, handhold) - hanging_inset;
        return done();
    }
}

Answer handhold_handler() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Player> player{s1};
    constexpr Ref<Actor> handhold{s0};

    ROUTINE(0x8010EFA0, 9) {
        frame.open();
        player = a0, handhold = a1;
        RUN(0x8010EFC4, 0x8010EFD4, grab_handhold(player, handhold));
        JOIN(0x8010F020, 5);
        return frame.ret();
    }
}

/// Answers selected_object_ptr, which is the caller's to clear beforehand.
Answer find_hold() {
    constexpr Frame frame{40, 16, s1, s2, ra, s4, s3, s0};
    constexpr Ref<Actor> object{s0};
    constexpr Ref<Player> player{s1};
    constexpr Entry entry{s2};
    constexpr Int kind{v1};

    ROUTINE(0x8010E36C, 16) {
        frame.open();
        player = a0;
        if (!begin_list_b(entry, object_lists)) goto finish;
        BLOCK(0x8010E3AC, 2);
        s3 = scratchpad, s4 = 1;
        do {
            JOIN(0x8010E3B4, 9);
            IF (take_active(entry, object), AND(0x8010E3D8, 5, (kind = object->kind()) >= ListKind::kind_47)) {
                BLOCK(0x8010E3EC, 2);
                if (kind <= ListKind::kind_48) {
                    BLOCK(0x8010E468, 3);
                    CALL(test_grab(player, object), 0x8010E474, 1);
                } else IF (AT(0x8010E3F4, 2, kind == ListKind::kind_65)) {
                    BLOCK(0x8010E3FC, 4);
                    RUN(0x8010E40C, 0x8010E41C, grab_handhold(player, object));
                }
            }
            JOIN(0x8010E478, 4);
        } while (walk_goes_on());
    finish:
        BLOCK(0x8010E488, 10);
        return frame.ret(selected_object_ptr);
    }
}

/// Answers whether the main actor has taken hold of any block.
Answer grab_walk() {
    constexpr Frame frame{32, 16, s2, s0, ra, s1};
    constexpr Entry entry{s0};
    constexpr Ref<Player> player{s2};
    constexpr Ref<Actor> object{a1};
    constexpr Int kind{v1};

    ROUTINE(0x8010F034, 14) {
        frame.open();
        player = a0;
        if (begin_list_b(entry, object_lists)) {
            BLOCK(0x8010F06C, 1);
            s1 = scratchpad;
            do {
                JOIN(0x8010F070, 9);
                IF (take_active(entry, object), AND(0x8010F094, 5, (kind = object->kind()) <= ListKind::kind_48),
                    AND(0x8010F0A8, 2, kind >= ListKind::kind_47)) {
                    BLOCK(0x8010F0B0, 2);
                    CALL(test_grab(player, object), 0x8010F0B8, 2);
                    if (answer) {
                        BLOCK(0x8010F0C0, 2);
                        answer = true;
                        goto finish;
                    }
                }
                BLOCK(0x8010F0C8, 1);
                JOIN(0x8010F0CC, 4);
            } while (walk_goes_on());
        }
        BLOCK(0x8010F0DC, 1);
        answer = false;
    finish:
        JOIN(0x8010F0E0, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010AD64, find_listener());
BODY(stage_z, func_8010E240, test_grab_body());
BODY(stage_z, func_8010E36C, find_hold());
BODY(stage_z, func_8010EFA0, handhold_handler());
BODY(stage_z, func_8010F034, grab_walk());
