// Where the game's mode machine stands. The flow controller runs it; the overlays' entry routines hand back through it.
#pragma once

#include "runtime/values.h"

/// What the top routine runs on each pass.
enum class TopMode : u16 { set_up_a, set_up_b, mode_switch };
enum class Mode : u16 { start, stage, menu, sequence, reset, mode_5 };

/// The stage states that the flow controller stores. Which of the stage step's entries each selects is the game's data
/// in its state table; the states between these are the resident program's.
enum class StageState : u8 {
    state_0 = 0,            // where a resume, and an overlay's entry routine when it finishes, put the stage back
    pause_request = 1,      // stored by the pause request
    state_2 = 2,            // stored as Start or Circle closes the three-entry menu
    first_menu_choice = 3,  // and one more for each entry of the three-entry menu
    state_6_request = 6,    // stored by the state-6 request
};

/// The values of `pause_state`.
enum PauseState : u8 {
    nothing_stopped,     // the run sequences make their frame list and their gated call
    frame_list_stopped,  // the run sequences skip their frame list but still make their gated call
    both_stopped,        // they skip both
};

/// Each of the four levels counts within the one above it, and is set along with it.
struct ModeRecord : psx::Record {
    FIELD(TopMode, top_mode, 0x48)
    FIELD(Mode, mode, 0x4A)
    FIELD(u16, sub_mode, 0x4C)
    FIELD(u16, mode_level_4C, 0x4C)  // the mode level that stages A, B, D, E, F, I and Z write
    FIELD(u16, step, 0x4E)
    FIELD(u16, cursor, 0x4E)             // menu mode
    FIELD(u16, mode_level_4E, 0x4E)      // the mode level that stages A, B, D, E, F, G and Z write
    FIELD(u16, half_4E, 0x4E)            // where its role is not known
    FIELD(u16, movie_sub_state, 0x4E)    // stage K's movie stream: the movie player's sub-state
    FIELD(u16, overlay_sub_state, 0x50)  // the progress of the routine that the stage step calls; 0 before it starts
    FIELD(s16, splash_countdown, 0x5C)   // the menu mode
    // +0x69: the set-ups and the reset mode clear it; the sequence routine stores its a0 there.
    FIELD(u8, byte_69, 0x69)       // the in-game flow controller, whose set-ups and reset mode clear it
    FIELD(u8, movie_number, 0x69)  // stage K's movie player, which picks its movie by it
    // +0x6B has a user in each mode that touches it. In the stage mode it is the state of the stage step; the menu
    // mode and the flow-variant build read there what a polled resident operation reports; mode 5's ramp
    // counts down from 31 there.
    FIELD(StageState, stage_state, 0x6B)
    FIELD(u8, enter_step_selector, 0x6B)  // stage A: the selector of the flow controller's enter step
    FIELD(u8, step_selector, 0x6B)        // stage Z's overlay entry: the flow controller's step selector
    FIELD(u8, enter_step_state, 0x6B)     // stage I's overlay entry: the enter step's state byte
    FIELD(u8, operation_status, 0x6B)
    FIELD(u8, ramp_counter, 0x6B)
    FIELD(u8, byte_6B, 0x6B)  // where its role is not known
    // +0x6E has a user in each build. The in-game build's stage sub-mode 80106B98 keeps its fade counter there (set to
    // 31 when the wait for a button ends, counted down by the fade); the flow-variant build keeps which of its timed
    // run's three areas comes next; and the stages' routines handed to resident_80044BD4 pass it on to
    // resident_80045258.
    FIELD(u8, fade_counter, 0x6E)
    FIELD(u8, run_area_index, 0x6E)
    FIELD(u8, byte_6E, 0x6E)  // where its role is not known

    void enter(Mode new_mode, int new_sub_mode = 0, int new_step = 0) const {
        mode() = new_mode;
        sub_mode() = new_sub_mode;
        step() = new_step;
    }
};

inline constexpr psx::Cell<psx::Ptr<ModeRecord>> mode_record_ptr{0x1F800138};

/// The top mode in which the top routine starts.
inline constexpr psx::Cell<u8> first_top_mode{0x1F800134};
inline constexpr psx::Cell<u8> pause_state{0x1F800136};
inline constexpr psx::Cell<u8> frame_hold_byte{0x1F800136};   // stage Z: 1 while its sub-mode runs
inline constexpr psx::Cell<u8> scratch_1F800136{0x1F800136};  // where only its address is known

/// Stored 2 by the in-game top routine before its loop; the flow-variant build stores 0 at its start, 1 when its timed
/// run is set up and 0 when the run closes. A trigger watch compares it with 1.
inline constexpr psx::Cell<u8> scratch_1F80019A{0x1F80019A};
/// Asks the movie that is playing to end: the flow controller sets it on a button press, the movie player reads it on
/// every call and clears it when it finishes.
inline constexpr psx::Cell<u8> movie_stop_request{0x1F80019D};
/// The flow controller's sequence mode: the skip request to the sequence routine.
inline constexpr psx::Cell<u8> skip_request{0x1F80019D};
/// Stored 0xFF, and the halfword 0x1F800278 0, by set-up B.
inline constexpr psx::Cell<u8> scratch_1F8001FF{0x1F8001FF};
/// Cleared by the in-game top routine before its loop, by set-up B and by the menu mode's first sub-mode.
inline constexpr psx::Cell<u8> scratch_1F800206{0x1F800206};
/// Set to 1 by the start steps of mode 5's sub-modes; cleared by the in-game top routine before its loop, by set-up B
/// and by the stage mode's area block.
inline constexpr psx::Cell<u8> scratch_1F800234{0x1F800234};
inline constexpr psx::Cell<u16> scratch_1F800278{0x1F800278};
/// Cleared when the top routine starts. Its bit 0x04 skips resident_8001CF78 at the pause request; while its bit 0x80
/// is set, two of stage K's camera scripts count cam_timer down.
inline constexpr psx::Cell<u8> flags_800BE0E4{0x800BE0E4};
/// Nonzero asks the stage step for the pause, as button 0x0008 does.
inline constexpr psx::Cell<u8> pause_request_byte{0x800BF4F8};
/// A progress byte, cleared by the pause request, by the menu mode's operations and by the flow-variant build's first
/// menu when its item 1 is chosen.
inline constexpr psx::Cell<u8> progress_800BF84A{0x800BF84A};

/// Passes of the top loop, in every mode.
inline constexpr psx::Cell<u16> top_pass_count{0x1F800198};
/// Passes in which a stage ran, paused or not. The object code reads it to pace what it does every few frames. The
/// flow controller's name; the others name it as beside, or by its address alone.
inline constexpr psx::Cell<u16> run_pass_count{0x1F80017C};
inline constexpr psx::Cell<u16> scratch_1F80017C{0x1F80017C};  // by its address alone
inline constexpr psx::Cell<u16> tick_counter{0x1F80017C};      // stage A's objects from 80121C2C to 801268D8
inline constexpr psx::Cell<u16> frame_tick{0x1F80017C};        // stage B's actors from 80136F24, stage L's own code,
                                                               // stage E's behaviour sets E and F, stage Z's
                                                               // main-actor layout states and stage K's
                                                               // code ("a frame tick"; its walk calls it the tick)
inline constexpr psx::Cell<u16> frame_counter{0x1F80017C};     // stage B's late routines from 8013B7A0, stage I's code,
                                                               // stage Z's from 801223FC to 80127C9C
                                                               // and from 8013115C to 80136CB0, stage A's particles,
                                                               // stage B's catcher (whose record has a frame counter
                                                               // of its own at +0x42)
inline constexpr psx::Cell<u16> tick_half{0x1F80017C};         // stage B's code from 80110BD0 to 801162E8,
                                                               // stage L's type-208 and type-210 actors
inline constexpr psx::Cell<u16> pacing_counter{0x1F80017C};    // stage G's type handlers from 8010A6E8 to 80111184,
                                                               // stage A's springy, multi-part and kind-table objects,
                                                               // stage A's pass-through object,
                                                               // stage D's leap and attached actors
inline constexpr psx::Cell<u16> running_counter{0x1F80017C};   // "a running counter": stage F's actor set (its state
                                                               // dispatchers and walk-and-jump state), stage A's main
                                                               // actor and second group, stage B's lift rides and
                                                               // variant, typed and shrink-out actors, stage Q's
                                                               // effect lifecycle; "a running count": the second and
                                                               // third worker sets of stage G's five-variant object
inline constexpr psx::Cell<u16> scratch_tick{0x1F80017C};      // stage H's linked object
inline constexpr psx::Cell<u16> frame_pacing{0x1F80017C};      // the frame pacing halfword of stage F's kinds from
                                                               // 801182E8 to 8011D9B4 (its route, triggered and swing
                                                               // actors)
inline constexpr psx::Cell<u16> phase_source{0x1F80017C};      // stage G's glow draw: of the halo's rotation and wobble
inline constexpr psx::Cell<u16> scratchpad_counter{0x1F80017C};  // stage A's reach zone and multi-actor workers,
                                                                 // stage B's event and spin actors and its orbit
                                                                 // and departure sequence step, stage D's
                                                                 // paced effects and actors, stage E's set-H child,
                                                                 // stage F's drift actor, stage H's shell,
                                                                 // stage G's wobble, stage Z's carriers
inline constexpr psx::Cell<u16> time_base{0x1F80017C};           // stage Q's point clouds and sprite chain
/// The low byte of 0x1F80017C, which stage E's row spawner reads as the row's base value.
inline constexpr psx::Cell<u8> row_base_value{0x1F80017C};
inline constexpr psx::Cell<u32> run_pass_total{0x800BF878};
inline constexpr psx::Cell<u32> play_time{0x800BF878};  // the card file header: thirtieths of a second
