// The ids that areasetup.rc and the code share. Macros, because the resource compiler reads them.
#pragma once

#define AreaSetupTemplate 102
#define AreaSetupIcon 128

#define FirstAreaCombo 1000
#define SecondAreaCombo 1001
#define ThirdAreaCombo 1002
#define FirstAreaLabel 1003
#define SecondAreaLabel 1004
#define ThirdAreaLabel 1005
