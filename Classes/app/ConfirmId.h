#pragma once

/// The messages of ConfirmLayer; the text of each is the string "confirm_<id>". "value" is the dialog's second
/// argument. A message only closes unless an action is noted.
namespace ConfirmId {

inline constexpr int ExitGame = 1;      // confirm exits
inline constexpr int RequestFailed = 2; // confirm sends again, cancel ends the game
inline constexpr int BuildingUpgradeRefused = 3;
inline constexpr int NoRefreshLeft = 4;
inline constexpr int NotEnoughGold = 5;
inline constexpr int NotEnoughDiamonds = 6;
inline constexpr int SoldOut = 7;
inline constexpr int PurchaseFailed = 8;
inline constexpr int AccountEmpty = 9;
inline constexpr int PasswordEmpty = 10;
inline constexpr int RepeatedPasswordEmpty = 11;
inline constexpr int PasswordsDiffer = 12;
inline constexpr int AccountMalformed = 13;
inline constexpr int LoginRefused = 14;
inline constexpr int AccountTaken = 15;
inline constexpr int RegistrationInvalid = 16;
inline constexpr int RegistrationFailed = 17;
inline constexpr int ConfirmRename = 18; // confirm sends the typed name
inline constexpr int NoEnergy = 19;      // no stamina, or no PvP attack; both buttons go home
inline constexpr int RenameRefused = 20;
inline constexpr int NameEmpty = 21;
inline constexpr int PieceSaleFailed = 22;
inline constexpr int CodeEmpty = 23;
inline constexpr int CodeInvalid = 24;
inline constexpr int CodeUsed = 26;
inline constexpr int CodeExpired = 27;
inline constexpr int AttackPurchaseTooDear = 28;
inline constexpr int NoPurchasesLeft = 29; // of stamina or of PvP attacks
inline constexpr int AttacksFull = 30;
inline constexpr int StaminaFull = 31;
inline constexpr int GoldFull = 32;
inline constexpr int WeaponNeedsHeroLevel = 33; // value: the hero level needed
inline constexpr int NoPotion = 34;
inline constexpr int SkillAtMaximum = 35;
inline constexpr int NoWorkerToken = 36;
inline constexpr int NoWorkerSlot = 37;
inline constexpr int WorkerRowFull = 38;
inline constexpr int NotEnoughMonsterPieces = 39;
inline constexpr int NoPiecesToSell = 40;
inline constexpr int NotEnoughPieces = 41;
inline constexpr int NotEnoughGradeStones = 42;
inline constexpr int ArrowStatueTooLow = 43;   // value: the tower's target level - 1
inline constexpr int SoldierStatueTooLow = 44; // likewise
inline constexpr int ShellStatueTooLow = 45;   // likewise
inline constexpr int CastleTooLow = 46;        // value: the level that cannot be passed
inline constexpr int UpgradeRunning = 47;
inline constexpr int ShieldActive = 48;
inline constexpr int WorkerLimit = 49;
inline constexpr int NoSweepTicket = 50;
inline constexpr int SweepNeedsThreeStars = 51;
inline constexpr int GradeNeedsBossLevel = 52; // value: the boss level needed
inline constexpr int NoFreeBuilder = 54;
inline constexpr int ArrowStatueLocked = 55;
inline constexpr int SoldierStatueLocked = 56;
inline constexpr int ShellStatueLocked = 57;
inline constexpr int CastleNeedsHeroLevel = 58; // value: the main hero's level
inline constexpr int TowerLimit = 59;           // value: the castle level
inline constexpr int HeroLimit = 60;            // value: the castle level
inline constexpr int TowerListFull = 61;
inline constexpr int TowerUpgrading = 62;
inline constexpr int ChooseSiteFirst = 64;
inline constexpr int SearchEndsShield = 65; // confirm starts the search
inline constexpr int NoGoldPurchasesLeft = 66;
inline constexpr int UnderAttack = 67;      // both buttons log out and end the game
inline constexpr int ConfirmSellTower = 68; // value: the site index; confirm sells
inline constexpr int StarUpgradeRefused = 69;
inline constexpr int StoreLoginFailed = 70; // both buttons exit

// The highest id; the buttons of a dialog beyond it do nothing.
inline constexpr int Last = 70;

} // namespace ConfirmId
