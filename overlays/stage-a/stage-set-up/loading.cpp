// The overlay's entry, which loads the data of the stretch that is entered, and what else goes by the stretch.
#include "game/stage_a_layout.h"

namespace {

using namespace stage_a_layout;

enum DataKind { stretch_data = 8, room_data = 15 };

constexpr u8 stretch_data_sets[] = {34, 38, 36, 40};

constexpr Routine stretch_loader{0x80114CB8};
constexpr Frame small_frame{24, 16, ra};

/// RUN(first, first + 0x20, ...).
Answer pass_stretch_tests(Int entrance) {
    SECTION(0) {
        PASS(0x00, 2, entrance < second_stretch);
        PASS(0x08, 3, entrance >= second_stretch);
        PASS(0x14, 3, entrance >= third_stretch);
        PASS(0x20, 1, entrance >= fourth_stretch);
        return done();
    }
}

Answer enter_overlay() {
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Int entrance{v1}, data_set{a1}, loaded{v0};

    ROUTINE(0x80114B90, 7) {
        entrance = area_section;
        frame.open();
        data_set = stretch_data_sets[stretch_of(entrance)];
        RUN(0x80114BAC, 0x80114BCC, pass_stretch_tests(entrance));
        JOIN(0x80114BD0, 6);
        s0 = scratchpad;
        if ((loaded = loaded_section_set) != data_set) {
            BLOCK(0x80114BE8, 8);
            loaded_section_set = data_set;
            CALL(start_loading(stretch_loader, data_set), 0x80114C08, 1);
            load_status = 0;
        }
        JOIN(0x80114C0C, 4);
        return frame.ret();
    }
}

/// test_visibility for an actor that belongs to one stretch: from any other it is never in view.
Answer test_visibility_in_stretch() {
    constexpr Ref<Actor> actor{a0};
    constexpr Int home_stretch{a1}, entrance{a2};

    ROUTINE(0x80114C1C, 6) {
        entrance = area_section;
        small_frame.open();
        RUN(0x80114C34, 0x80114C54, pass_stretch_tests(entrance));
        JOIN(0x80114C58, 2);
        v0 = false;
        if (stretch_of(entrance) == home_stretch) {
            BLOCK(0x80114C60, 2);
            CALL(test_visibility(actor), 0x80114C68);
        }
        BLOCK(0x80114C68, 4);
        return small_frame.ret();
    }
}

/// Runs in the background, and loads the data set that start_loading was given.
Answer load_data(DataKind kind) {
    constexpr Ref<ModeRecord> mode{v0};

    ROUTINE(0x80114C78, 7) {
        mode = mode_record_ptr;
        small_frame.open();
        CALL(resident_80045258(mode->data_set(), kind), 0x80114C94, 5);
        load_finished = true;
        CALL(resident_80051FB4(), 0x80114CA8, 4);
        return small_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80114B90, enter_overlay());
BODY(stage_a, func_80114C1C, test_visibility_in_stretch());
BODY(stage_a, func_80114C78, load_data(room_data));
BODY(stage_a, func_80114CB8, load_data(stretch_data));
