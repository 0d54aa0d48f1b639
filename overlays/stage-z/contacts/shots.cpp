// What the main actor's shots, the actors of the primary chain, do to actor_lists and object_lists.
#include "game/chain_record.h"
#include "overlays/stage-z/area/area.h"
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

/// Modes of `strike`.
enum Impact { plain = 0, wounding = 1, stunning = 4, jarring = 5, hooking = 0x1101 };
// While react_to_contact leaves this bit set in `answer`, the target's event byte is not
// overwritten with event_10.
constexpr int shrugged_off = 0x04;  // in the answer to a blow

/// Kinds of shot.
enum Shot { hand = 0, heavy = 3, second_heavy = 9, shot_kind_count = 11 };

// In this code event_2 is written to shots and the other three to targets. Any nonzero event makes
// start_flight refuse a shot, so event_2 also keeps it out of later walks for as long as it
// stands.
constexpr int event_10 = 10, event_2 = 2, event_1 = 1, event_0x81 = 0x81;  // event bytes, which no text gives a role
constexpr int cracked = 1, smashed = 2;                                    // a loose block's step
// The flags are tested with a plain `&`, so either of the two bits is enough to put a target on
// guard.
constexpr u8 on_guard = 0x08 | ActorFlag::dealt_with;

constexpr Routine meet_barrier = resident_800216B4;

/// Its kind is read once for both kinds.
bool is_heavy(Ptr<Actor> shot) {
    const u8 kind = shot->kind();
    return kind == heavy || kind == second_heavy;
}

// Reads the `answer` left by the last contact call, so no other call that sets `answer` may come
// between the two.
void end_walk_unless_flying_on() {
    if (!(answer & ReactionAnswer::goes_on)) end_walk();
}

// ---- reactions that the walks and the handlers share ----

Answer strike_unless_on_guard(Ref<ChainRecord> shot, Ref<Actor> target) {
    // Positions in this section count from the first argument of the RUN around it, which lets a
    // walk and a handler share the body. With 0x8010DCFC, the last position, 0x48, gives
    // 0x8010DD44, the second argument of that RUN.
    SECTION(0) {
        BLOCK(0x00, 5);
        if (target->flags() & on_guard) {
            BLOCK(0x14, 4);
            CALL(contact_response(shot, target), 0x24, 2);
        } else {
            BLOCK(0x2C, 4);
            CALL(react_to_contact(shot, target, wounding), 0x3C, 1);
        }
        JOIN(0x40, 2);
        // Both branches meet here with their own contact answer, and goes_on in it decides whether
        // the shot keeps walking the list.
        PASS(0x48, 1, !(answer & ReactionAnswer::goes_on));
        end_walk_unless_flying_on();
        return done();
    }
}

// The contact is tested against part 0 of the target, not against the target as a whole. A miss
// returns before end_walk, so the shot can still meet later entries; a hit ends the walk without
// asking for goes_on.
Answer shoot_springy(Ref<ChainRecord> shot, Ref<Springy> target) {
    SECTION(0) {
        CALL(test_part_contact(shot, target, target->part(0)), 0x00, 2);
        if (!answer) return done();
        BLOCK(0x08, 4);
        if (!target->flexible()) {
            BLOCK(0x18, 4);
            CALL(react_to_contact(shot, target, jarring), 0x28, 2);
        } else {
            BLOCK(0x30, 4);
            CALL(contact_response(shot, target, target->part(0), quarter_turn), 0x40, 10);
            target->event() = event_1;
            // contact_angle is shared by the contact code, so the direction is stored on the
            // target at once, converted to its byte form.
            target->hit_direction() = to_byte_angle(contact_angle);
            // A fast shot turns the event just written into the same value with bit 7 added: 0x01
            // | 0x80 = 0x81.
            if (shot->fast_flag()) {
                BLOCK(0x68, 1);
                target->event() = event_0x81;
            }
            JOIN(0x6C, 1);
        }
        JOIN(0x70, 1);
        end_walk();
        return done();
    }
}

// Copies x and z outright and derives y from both vertical extents. With a target at y 1000,
// height 200 and vertical offset 150, and a shot whose vertical offset is 30, the shot gets 1000 +
// (200 - 150) + 30 = 1080.
void hang_under(Ptr<Actor> shot, Ptr<Actor> target) {
    shot->x() = target->x();
    shot->z() = target->z();
    shot->y() = target->y() + (target->height() - target->vertical_offset()) + shot->vertical_offset();
}

/// A free handhold is hooked, and a record that may be placed is put on it first.
Answer shoot_handhold(Ref<ChainRecord> shot, Ref<Actor> target) {
    constexpr Int impact{a3};

    SECTION(0) {
        CALL(test_actor_contact(shot, target), 0x00, 2);
        if (!answer) return done();
        BLOCK(0x08, 4);
        // In grey mode the handhold is neither hooked nor is the shot moved; the pair gets
        // contact_response alone.
        if (grey_mode_flag) {
            BLOCK(0x18, 4);
            CALL(contact_response(shot, target), 0x28, 2);
        } else {
            BLOCK(0x30, 4);
            // A nonzero selector means that the handhold is not free: it is struck with
            // `wounding`, and the shot stays where it is.
            if (target->selector()) {
                BLOCK(0x40, 3);
                impact = wounding;
            } else {
                BLOCK(0x4C, 4);
                // The move comes before react_to_contact, so that call already finds the shot at
                // its new place. A shot without placement enabled is hooked too, from where it
                // struck.
                if (shot->placement_enable() == ChainRecord::placement_enabled) {
                    BLOCK(0x5C, 16);
                    hang_under(shot, target);
                }
                JOIN(0x9C, 3);
                impact = hooking;
            }
            JOIN(0xA8, 2);
            CALL(react_to_contact(shot, target, impact), 0xB0, 1);
        }
        JOIN(0xB4, 2);
        PASS(0xBC, 1, !(answer & ReactionAnswer::goes_on));
        end_walk_unless_flying_on();
        return done();
    }
}

// ---- the walks ----

namespace walks {

// Its entries lead to the CASE blocks of shoot_loose_block, so the routine in `handlers` needs a
// table of its own. Valid indices are 0 to 10, one below shot_kind_count.
constexpr Table<Address> loose_block_cases{0x80109578};  // by the shot's kind

// These handles name saved registers, and the reactions below take the pair from them instead of
// from parameters. They hold the right pair only while one of the two walks is running.
constexpr Ref<ChainRecord> shot{s1};
constexpr Ref<Actor> target{s0};

/// Starts the shot's walk, unless it has struck something already.
bool start_flight(Entry entry, Ptr<ObjectListDesc> list) {
    // The tests stop at the first failure, so begin_list_a is not called for an inactive shot or
    // for one whose event is already set.
    return is_active(shot) && shot->event() == 0 && begin_list_a(entry, list);
}

// Chooses the reaction by the target's kind. A kind that has no arm here reaches the final return
// untouched, and the shot goes on to the next entry.
Answer shoot_creature() {
    SECTION(0x8010DBF4) {
        BLOCK(0x8010DBF4, 12);
        SELECT(target->kind())
        WHEN(ListKind::kind_8) CALL(resident_80021394(shot, target, 256), 0x8010DC60, 2);
        WHEN(ListKind::kind_45) {
            CALL(test_actor_contact(shot, target), 0x8010DC74, 7);
            if (!answer) return done();
            CALL(react_to_contact(shot, target, stunning), 0x8010DC90, 5);
            // The event is held back when the blow was shrugged off, yet the walk ends in both
            // cases.
            if (!(answer & shrugged_off)) target->event() = event_10;
            end_walk();
        }
        // Kind 66 makes its own contact test and then jumps into the arm of kind 46, so both share
        // strike_unless_on_guard. On a miss nothing happens.
        WHEN(ListKind::kind_66) {
            CALL(test_actor_contact(shot, target), 0x8010DCB0, 4);
            if (answer) goto touched;
        }
        WHEN(ListKind::kind_46) {
            // Until the area's own bit is set, a target of kind 46 is met as a barrier and does
            // not reach the contact test below.
            if (!stage_z_area::own_area_bit_set()) {
                CALL(meet_barrier(shot, target, 0), 0x8010DD58, 2);
                return done();
            }
            CALL(test_actor_contact(shot, target), 0x8010DCF4, 2);
            if (!answer) return done();
        touched:
            RUN(0x8010DCFC, 0x8010DD44, strike_unless_on_guard(shot, target));
        }
        WHEN(ListKind::kind_80) CALL(resident_80021DF4(shot, target), 0x8010DD6C, 1);
        return done();
    }
}

// The outer loop follows the primary chain until a null record; the inner one offers the active
// entries of actor_lists to the current shot. A reaction that calls end_walk stops the inner loop
// for this shot, and the next shot starts the list afresh.
Answer shoot_creatures() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Entry entry{s3};

    ROUTINE(0x8010DB50, 15) {
        frame.open();
        s2 = scratchpad;
        // With an empty list the chain is not followed at all, but the routine still leaves
        // through `finish`, which closes the frame.
        if (actor_lists->wide_count_a() == 0) goto finish;
        for (shot = primary_object_ptr; word(shot) != 0; shot = shot->next()) {
            BLOCK(0x8010DB8C, 17);
            if (start_flight(entry, actor_lists)) {
                do {
                    BLOCK(0x8010DBD0, 9);
                    if (take_active(entry, target)) RUN(0x8010DBF4, 0x8010DD6C, shoot_creature());
                    JOIN(0x8010DD70, 4);
                } while (walk_goes_on());
            }
            BLOCK(0x8010DD80, 4);
        }
    finish:
        BLOCK(0x8010DD90, 7);
        return frame.ret();
    }
}

Answer shoot_loose_block() {
    constexpr Int kind{v1};

    SECTION(0x8010DF84) {
        CALL(test_actor_contact(shot, target), 0x8010DF84, 15);
        // The kind is read only after a hit, and a kind of 11 or more leaves before it could index
        // past the table.
        if (!answer || (kind = shot->kind()) >= shot_kind_count) return done();
        JUMP_OUT(loose_block_cases[kind])
        CASE(0x8010DFC0, 5) {
            CALL(react_to_contact(shot, target, plain), 0x8010DFD4, 6);
            // The first case is the one where speed matters: a fast shot takes the block straight
            // to step 2, a slower one to step 1.
            target->step() = shot->fast_flag() ? smashed : cracked;
            shot->event() = event_2;
        }
        CASE(0x8010DFEC, 5) {
            CALL(react_to_contact(shot, target, plain), 0x8010E000, 3);
            target->step() = smashed;
        }
        // Here the block's step is left as it was; only the shot's contact is answered.
        CASE(0x8010E00C, 5) CALL(contact_response(shot, target), 0x8010E020, 2);
        CASE(0x8010E028, 5) {
            CALL(react_to_contact(shot, target, plain), 0x8010E03C, 3);
            target->step() = smashed;
            shot->event() = event_2;
        }
        CASE(0x8010E048, 5) {
            CALL(react_to_contact(shot, target, plain), 0x8010E05C, 2);
            target->step() = smashed;
            // Returning here skips end_walk, so a shot of this case smashes the block and can go
            // on to strike further entries.
            return done();
        }
        END_JUMP
        end_walk();
        return done();
    }
}

// Unlike a loose block, the target's step is not touched. Only a shot that is not heavy, outside
// grey mode, writes event_1 to it, and goes_on decides whether the walk ends.
Answer shoot_fixed_block() {
    SECTION(0x8010E070) {
        CALL(test_actor_contact(shot, target), 0x8010E070, 10);
        if (!answer) return done();
        if (grey_mode_flag) {
            CALL(contact_response(shot, target), 0x8010E098, 4);
        } else if (is_heavy(shot)) {
            CALL(react_to_contact(shot, target, plain), 0x8010E0CC, 4);
        } else {
            CALL(contact_response(shot, target), 0x8010E0E4, 5);
            target->event() = event_1;
        }
        end_walk_unless_flying_on();
        return done();
    }
}

Answer shoot_object() {
    SECTION(0x8010DE64) {
        BLOCK(0x8010DE64, 16);
        SELECT(target->kind())
        WHEN(ListKind::kind_3) RUN(0x8010DEF4, 0x8010DF64, shoot_springy(shot, Ref<Springy>{target}));
        WHEN(ListKind::kind_12) CALL(resident_80023618(shot, target), 0x8010DF70, 2);
        WHEN(ListKind::kind_47) RUN(0x8010DF84, 0x8010E05C, shoot_loose_block());
        WHEN(ListKind::kind_48) RUN(0x8010E070, 0x8010E0E4, shoot_fixed_block());
        WHEN(ListKind::kind_65) {
            // A shot other than `hand` ignores the handhold that the main actor is holding
            // already.
            if (shot->kind() != hand && word(main_actor->held()) == word(target)) return done();
            RUN(0x8010E124, 0x8010E1E0, shoot_handhold(shot, target));
        }
        WHEN(ListKind::kind_18, ListKind::kind_103) CALL(meet_barrier(shot, target, 0), 0x8010E1F8, 1);
        return done();
    }
}

Answer shoot_scenery() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    // The entry lies in s4 here because s3 is loaded with 2 below. s0 and s1 must stay free for
    // the shared target and shot handles.
    constexpr Entry entry{s4};

    ROUTINE(0x8010DDAC, 20) {
        frame.open();
        s2 = scratchpad, s3 = 2, s5 = area_number.address;
        if (object_lists->wide_count_a() == 0) goto finish;
        for (shot = primary_object_ptr; word(shot) != 0; shot = shot->next()) {
            BLOCK(0x8010DDFC, 17);
            if (start_flight(entry, object_lists)) {
                do {
                    BLOCK(0x8010DE40, 9);
                    if (take_active(entry, target)) RUN(0x8010DE64, 0x8010E1F8, shoot_object());
                    JOIN(0x8010E1FC, 4);
                } while (walk_goes_on());
            }
            BLOCK(0x8010E20C, 4);
        }
    finish:
        BLOCK(0x8010E21C, 9);
        return frame.ret();
    }
}

}  // namespace walks

// ---- the same reactions as routines of their own ----

namespace handlers {

constexpr Table<Address> loose_block_cases{0x801095C8};

constexpr Frame frame{32, 16, s0, s1, ra};
// The registers are the reverse of those in `walks`. Helpers that take the pair as parameters
// serve both sides, while those that use the handles of `walks` cannot be called from here.
constexpr Ref<ChainRecord> shot{s0};
constexpr Ref<Actor> target{s1};

// The frame must be opened first: s0 and s1 belong to the caller and are overwritten by the next
// line.
void take_pair() {
    frame.open();
    shot = a0, target = a1;
}

Answer sturdy() {
    ROUTINE(0x8010EA50, 7) {
        take_pair();
        CALL(test_actor_contact(shot, target), 0x8010EA6C, 2);
        if (answer) {
            BLOCK(0x8010EA74, 4);
            CALL(react_to_contact(shot, target, stunning), 0x8010EA84, 3);
            if (!(answer & shrugged_off)) {
                BLOCK(0x8010EA90, 3);
                target->event() = event_10;
            }
            JOIN(0x8010EA9C, 1);
            end_walk();
        }
        JOIN(0x8010EAA0, 5);
        return frame.ret();
    }
}

Answer handhold() {
    ROUTINE(0x8010EAB4, 7) {
        take_pair();
        RUN(0x8010EAD0, 0x8010EB8C, shoot_handhold(shot, target));
        JOIN(0x8010EB90, 5);
        return frame.ret();
    }
}

// Gives one pair the treatment that shoot_creature gives to kind 66.
Answer guarded() {
    ROUTINE(0x8010EC7C, 7) {
        take_pair();
        CALL(test_actor_contact(shot, target), 0x8010EC98, 2);
        if (answer) RUN(0x8010ECA0, 0x8010ECE8, strike_unless_on_guard(shot, target));
        JOIN(0x8010ECEC, 5);
        return frame.ret();
    }
}

Answer springy() {
    ROUTINE(0x8010ED00, 8) {
        take_pair();
        RUN(0x8010ED20, 0x8010ED90, shoot_springy(shot, Ref<Springy>{target}));
        JOIN(0x8010ED94, 5);
        return frame.ret();
    }
}

// Has the same five outcomes as walks::shoot_loose_block, but the end of the first case is shared
// with the fourth, and leaving early goes through `finish` to restore the frame.
Answer loose_block() {
    constexpr Int kind{v1}, hard{v0};

    ROUTINE(0x8010EE08, 7) {
        take_pair();
        CALL(test_actor_contact(shot, target), 0x8010EE24, 2);
        IF (!answer, OR(0x8010EE2C, 5, (kind = shot->kind()) >= shot_kind_count)) goto finish;
        BLOCK(0x8010EE40, 7);
        JUMP(loose_block_cases[kind])
        CASE(0x8010EE5C, 5) {
            CALL(react_to_contact(shot, target, plain), 0x8010EE70, 4);
            hard = shot->fast_flag();
            PASS(0x8010EE80, 2, !hard);
            PASS(0x8010EE88, 1, hard);
            JOIN(0x8010EE8C, 3);
            target->step() = hard ? smashed : cracked;
            // Joins the fourth case just after its step has been written, so `cracked` is not
            // replaced by `smashed`.
            goto spend_shot;
        }
        CASE(0x8010EE98, 5) {
            CALL(react_to_contact(shot, target, plain), 0x8010EEAC, 3);
            target->step() = smashed;
        }
        CASE(0x8010EEB8, 5) CALL(contact_response(shot, target), 0x8010EECC, 2);
        CASE(0x8010EED4, 5) {
            CALL(react_to_contact(shot, target, plain), 0x8010EEE8, 2);
            target->step() = smashed;
        spend_shot:
            JOIN(0x8010EEF0, 1);
            shot->event() = event_2;
        }
        CASE(0x8010EF00, 5) {
            CALL(react_to_contact(shot, target, plain), 0x8010EF14, 2);
            target->step() = smashed;
            // Passes over end_walk, as the last case of the walk's version does.
            goto finish;
        }
        END_JUMP
        JOIN(0x8010EEF4, 1);
        JOIN(0x8010EEF8, 2);
        end_walk();
    finish:
        JOIN(0x8010EF1C, 5);
        return frame.ret();
    }
}

}  // namespace handlers
}  // namespace

BODY(stage_z, func_8010DB50, walks::shoot_creatures());
BODY(stage_z, func_8010DDAC, walks::shoot_scenery());
BODY(stage_z, func_8010EA50, handlers::sturdy());
BODY(stage_z, func_8010EAB4, handlers::handhold());
BODY(stage_z, func_8010EC7C, handlers::guarded());
BODY(stage_z, func_8010ED00, handlers::springy());
BODY(stage_z, func_8010EE08, handlers::loose_block());
