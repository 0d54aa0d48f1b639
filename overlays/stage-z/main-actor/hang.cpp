// The main actor hangs on a handhold: it fidgets, looks back, and pulls itself on when it is steered forward.
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

// The order matters: run_step indexes its jump table with these values, and `++step` and `--step`
// move between neighbours. `starting` steps up to `hanging_still`, that steps up to `fidgeting`,
// and end_fidget steps back down, so these three must stay adjacent and in this order.
enum Step { pulling_on, pulled_on, starting, hanging_still, fidgeting, looking_back, step_count };
enum HangMotion { first_fidget = 39, second_fidget = 40, hang = 41, pull_on = 55, look_back = 168, look_ahead = 169 };

constexpr int spell_frames = 90, one_second = 30;
// button_check_body adds 1 to `counter` on each call. Counting from 0, forward steering is ignored
// for five calls and taken on the sixth; a counter set to 8 is already past that wait.
constexpr int settling_frames = 6, settled = 8, long_wait = 150;  // of `counter`
constexpr int long_wait_code = 0x48;

constexpr Table<Address> step_cases{0x80109634};
constexpr Routine button_check{0x8010FF20}, run_attachment{0x80110074};

// The step functions take no parameters and read these two registers, so run_attachment_body must
// fill both before it calls run_step.
constexpr Ref<Player> self{s1};
constexpr Ref<Actor> handhold{s2};
// `motion` is the register of a call's second argument: run_step leaves its choice there and
// run_attachment_body passes it on. `random_bits` is the result register, so it must be used
// before another call overwrites it.
constexpr Int motion{a1}, random_bits{v0};

bool is_held(Cell<u16> mask) { return input_bits & mask; }

// Leaves the change of motion to its callers: button_check_body makes it at once, while run_step
// hands `pull_on` back to run_attachment_body.
void start_pulling_on(Ptr<Player> player) {
    player->step() = pulling_on;
    player->turn_rate() = 0;
    player->counter() = 0;
    player->flags() |= ActorFlag::immovable;
}

/// Steering forward counts only once it has settled; steering back always does.
Answer button_check_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Player> player{a0};

    ROUTINE(0x8010FF20, 11) {
        frame.open();
        if (++player->counter() >= settling_frames) {
            // Forward is input a on side 0 or input b on side 1; the test for steering back swaps
            // the sides. As this test comes first and leaves the function, forward wins when both
            // inputs are held.
            IF (AT(0x8010FF4C, 7, is_held(input_mask_a)), AND(0x8010FF68, 4, player->side() == 0),
                OR(0x8010FF78, 7, is_held(input_mask_b)), AND(0x8010FF94, 4, player->side() == 1)) {
                BLOCK(0x8010FFA4, 9);
                start_pulling_on(player);
                CALL(resident_object_change_state(player, pull_on, 0), 0x8010FFC8, 2);
                goto finish;
            }
        } else {
            BLOCK(0x8010FFD0, 1);
        }
        JOIN(0x8010FFD4, 7);
        IF (is_held(input_mask_a), AND(0x8010FFF0, 4, player->side() == 1), OR(0x80110000, 8, is_held(input_mask_b)),
            AND(0x80110020, 4, player->side() == 0)) {
            BLOCK(0x80110030, 4);
            player->step() = looking_back;
            CALL(resident_object_change_state(player, look_back, 0), 0x80110040, 2);
            goto finish;
        }
        BLOCK(0x80110048, 5);
        // Reached only while it is steered neither way. The counter is not reset here, so the code
        // is stored on every such call above 150: first at 151, which is 143 calls after looking
        // back has set the counter to 8.
        if (player->counter() > long_wait) {
            BLOCK(0x8011005C, 2);
            progress_800BF840 = long_wait_code;
        }
    finish:
        JOIN(0x80110064, 4);
        return frame.ret();
    }
}

Answer start_fidget() {
    SECTION(0x80110130) {
        BLOCK(0x80110130, 6);
        // The fidget gets a spell of its own, counted down from 90 before end_fidget runs. An odd
        // random number then picks motion 39, an even one 40.
        self->timer() = spell_frames;
        ++self->step();
        CALL(resident_rand(), 0x80110148, 3);
        PASS(0x80110154, 2, random_bits & 1);
        PASS(0x8011015C, 1, !(random_bits & 1));
        JOIN(0x80110160, 2);
        CALL(resident_object_change_state(self, random_bits & 1 ? first_fidget : second_fidget, 0), 0x80110168, 1);
        return done();
    }
}

Answer end_fidget() {
    SECTION(0x80110198) {
        BLOCK(0x80110198, 6);
        --self->step();
        // Keeps the counter past the settling limit of 6, so forward steering counts at once after
        // a fidget. A higher count is left alone, so a long wait goes on through it.
        if (self->counter() < settled) {
            BLOCK(0x801101B0, 3);
            self->counter() = settled;
        }
        JOIN(0x801101BC, 3);
        CALL(resident_object_change_state(self, hang, 4), 0x801101C8, 2);
        CALL(resident_rand(), 0x801101D0, 7);
        // The low two random bits give 0 to 3, so the next spell lasts 90, 120, 150 or 180 frames.
        self->timer() = spell_frames + (random_bits & 3) * one_second;
        return done();
    }
}

/// Answers whether it is steered forward.
Answer pull_on_if_steered() {
    SECTION(0x80110204) {
        // Looking back has no settling wait: unlike in button_check_body, the counter is not
        // consulted.
        IF (AT(0x80110204, 6, is_held(input_mask_a)), AND(0x8011021C, 4, self->side() == 0)) {
            BLOCK(0x8011022C, 10);
        } else IF (AT(0x80110254, 7, is_held(input_mask_b)), AND(0x80110270, 4, self->side() == 1)) {
            BLOCK(0x80110280, 9);
        } else {
            return done(false);
        }
        start_pulling_on(self);
        return done(true);
    }
}

/// Answers whether it is to change to `motion`, which takes the place of a frame of its animation.
Answer run_step() {
    constexpr Int step{v1};

    SECTION(0x80110098) {
        BLOCK(0x80110098, 5);
        // A step of 6 or more has no entry in the table. Answering false here also skips the
        // animation, but run_attachment_body still puts the actor in its place.
        if ((step = self->step()) >= step_count) return done(false);
        BLOCK(0x801100AC, 7);
        JUMP(step_cases[step])
        CASE(0x801100C8, 2) CALL(resident_80063098(self), 0x801100D0, 2);
        CASE(0x801100D8, 2) CALL(resident_80063158(self), 0x801100E0, 2);
        CASE(0x801100E8, 6) {
            // After this setup control runs on into the code of `hanging_still` in the same frame,
            // so the timer goes from 90 to 89 at once.
            self->selector() = 0;
            self->counter() = 0;
            CALL(resident_object_change_state(self, hang, 4), 0x80110100, 12);
            self->timer() = spell_frames;
            ++self->step();
            ENTRY(0x80110114, 7);
            if (--self->timer() == 0) RUN(0x80110130, 0x80110168, start_fidget());
        steering:
            JOIN(0x8011016C, 2);
            // `fidgeting` jumps here too, so steering can break off a fidget. The check comes
            // after start_fidget and end_fidget, so its motion replaces theirs if both change it
            // in one frame.
            CALL(button_check(self, handhold), 0x80110174, 2);
        }
        ALSO(0x80110114);
        CASE(0x8011017C, 7) {
            if (--self->timer() == 0) RUN(0x80110198, 0x801101D0, end_fidget());
            goto steering;
        }
        CASE(0x801101EC, 6) {
            // With neither direction held it goes straight to `hanging_still`. Going through
            // `starting` would zero the counter, bring back the settling wait and replace the
            // `look_ahead` motion with `hang`.
            if (!(input_bits & (Pad::left | Pad::right))) {
                BLOCK(0x801102B4, 9);
                self->timer() = spell_frames;
                self->counter() = settled;
                self->step() = hanging_still;
                motion = look_ahead;
                return done(true);
            }
            RUN(0x80110204, 0x80110280, pull_on_if_steered());
            // Set before the answer is tested; if that is false the value goes unused, because
            // run_attachment_body reads `motion` only after a true answer.
            motion = pull_on;
            if (passed()) return done(true);
        }
        END_JUMP
        BLOCK(0x801102A4, 2);
        CALL(run_motion_step(self), 0x801102AC, 2);
        return done(false);
    }
}

/// Runs a frame, unless the caller only wants the main actor kept in its place on the handhold.
Answer run_attachment_body() {
    constexpr Frame frame{32, 16, s1, s2, ra, s0};
    constexpr Int only_place{a2}, angle{s0};

    ROUTINE(0x80110074, 9) {
        frame.open();
        self = a0, handhold = a1;
        self->byte_160() = 0;
        if (!only_place) {
            RUN(0x80110098, 0x801102B4, run_step());
            if (passed()) {
                JOIN(0x801102D8, 2);
                CALL(resident_object_change_state(self, motion, 0), 0x801102E0);
            }
        }
        BLOCK(0x801102E0, 4);
        // Tested after the step has run, so if the hold has ended by then, x and z stay as they
        // are. The height is set either way.
        if (word(self->held()) != 0) {
            BLOCK(0x801102F0, 7);
            // Half a turn puts the actor behind the handhold as seen along its heading. With
            // heading 0 the cosine is -1 and the sine 0, so x is the handhold's x less the hold
            // distance, and z is the handhold's own.
            angle = s16(self->heading() + half_turn);
            CALL(resident_cos(angle), 0x8011030C, 10);
            self->x() = handhold->x() + fixed_mul(self->hold_distance(), v0);
            CALL(resident_sin(angle), 0x80110334, 8);
            self->z() = handhold->z() - fixed_mul(self->hold_distance(), v0);
        }
        JOIN(0x80110354, 11);
        self->y() = handhold->y() + self->hold_height();
        return frame.ret();
    }
}

/// Picks the hold's routine by what is held; this area has only the one.
Answer hold_object() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Player> player{a0};
    constexpr Ref<Actor> held{a1};
    constexpr Int only_place{a2};

    ROUTINE(0x80110F78, 9) {
        frame.open();
        // The argument arrives in a1, the register that `held` takes on the next line, so it must
        // be copied first.
        only_place = a1;
        held = player->held();
        // With an object of another kind no hold routine runs and the actor is not moved; the
        // answer is 0 in both cases.
        if ((v1 = held->kind()) == ListKind::kind_65) {
            BLOCK(0x80110F9C, 2);
            CALL(run_attachment(player, held, only_place), 0x80110FA4);
        }
        BLOCK(0x80110FA4, 4);
        return frame.ret(0);
    }
}

}  // namespace

BODY(stage_z, func_8010FF20, button_check_body());
BODY(stage_z, func_80110074, run_attachment_body());
BODY(stage_z, func_80110F78, hold_object());
