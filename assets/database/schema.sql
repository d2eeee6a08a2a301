-- The configuration database. The game reads columns by position, so add new ones only at the end of a table.
-- A column called Spare keeps the later ones in their places. docs/content.md says how to change the content.

-- Levels: 1-30 burger restaurant, 31-70 BBQ, 71-110 Seafood, 111-150 SteakHouse.
CREATE TABLE Gameplay1 (
    LEVELS INTEGER PRIMARY KEY,
    Budget INTEGER NOT NULL,                 -- customers or seconds, by Type
    Star1 INTEGER NOT NULL,                  -- coins, likes or dishes, by Type
    Star2 INTEGER NOT NULL,
    Star3 INTEGER NOT NULL,
    Patience REAL NOT NULL,                  -- seconds
    Spare6 INTEGER NOT NULL DEFAULT 0,
    Type INTEGER NOT NULL,                   -- 1 to 18
    ComboSeconds INTEGER NOT NULL,           -- the longest gap between two serves of a combo
    Gems INTEGER NOT NULL,                   -- for the first three-star win
    Spare10 INTEGER NOT NULL DEFAULT 0,
    Spare11 INTEGER NOT NULL DEFAULT 0,
    Booster INTEGER NOT NULL DEFAULT 0,      -- recommended: 1 no burning, 2 timer, 3 double prices
    Theme TEXT NOT NULL DEFAULT ''           -- for designers only
) STRICT;

CREATE TABLE Gameplay2 (
    LEVELS INTEGER PRIMARY KEY, Budget INTEGER NOT NULL, Star1 INTEGER NOT NULL, Star2 INTEGER NOT NULL,
    Star3 INTEGER NOT NULL, Patience REAL NOT NULL, Spare6 INTEGER NOT NULL DEFAULT 0, Type INTEGER NOT NULL,
    ComboSeconds INTEGER NOT NULL, Gems INTEGER NOT NULL, Spare10 INTEGER NOT NULL DEFAULT 0,
    Spare11 INTEGER NOT NULL DEFAULT 0, Booster INTEGER NOT NULL DEFAULT 0, Theme TEXT NOT NULL DEFAULT ''
) STRICT;

CREATE TABLE Gameplay3 (
    LEVELS INTEGER PRIMARY KEY, Budget INTEGER NOT NULL, Star1 INTEGER NOT NULL, Star2 INTEGER NOT NULL,
    Star3 INTEGER NOT NULL, Patience REAL NOT NULL, Spare6 INTEGER NOT NULL DEFAULT 0, Type INTEGER NOT NULL,
    ComboSeconds INTEGER NOT NULL, Gems INTEGER NOT NULL, Spare10 INTEGER NOT NULL DEFAULT 0,
    Spare11 INTEGER NOT NULL DEFAULT 0, Booster INTEGER NOT NULL DEFAULT 0, Theme TEXT NOT NULL DEFAULT ''
) STRICT;

CREATE TABLE Gameplay4 (
    LEVELS INTEGER PRIMARY KEY, Budget INTEGER NOT NULL, Star1 INTEGER NOT NULL, Star2 INTEGER NOT NULL,
    Star3 INTEGER NOT NULL, Patience REAL NOT NULL, Spare6 INTEGER NOT NULL DEFAULT 0, Type INTEGER NOT NULL,
    ComboSeconds INTEGER NOT NULL, Gems INTEGER NOT NULL, Spare10 INTEGER NOT NULL DEFAULT 0,
    Spare11 INTEGER NOT NULL DEFAULT 0, Booster INTEGER NOT NULL DEFAULT 0, Theme TEXT NOT NULL DEFAULT ''
) STRICT;

-- What each customer of a level orders, and orders after that. The CSV files use the names of dish_names.csv.
CREATE TABLE Cus_Order1 (
    ID_Level INTEGER NOT NULL,
    ID_Cus INTEGER NOT NULL,                 -- from 1; after the last, the level goes on from 2
    Dish1 INTEGER NOT NULL,
    Dish2 INTEGER NOT NULL DEFAULT 0,        -- 0 for none
    Extra1 INTEGER NOT NULL DEFAULT 0,
    Extra2 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (ID_Level, ID_Cus)
) STRICT;

CREATE TABLE Cus_Order2 (
    ID_Level INTEGER NOT NULL, ID_Cus INTEGER NOT NULL, Dish1 INTEGER NOT NULL, Dish2 INTEGER NOT NULL DEFAULT 0,
    Extra1 INTEGER NOT NULL DEFAULT 0, Extra2 INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (ID_Level, ID_Cus)
) STRICT;

CREATE TABLE Cus_Order3 (
    ID_Level INTEGER NOT NULL, ID_Cus INTEGER NOT NULL, Dish1 INTEGER NOT NULL, Dish2 INTEGER NOT NULL DEFAULT 0,
    Extra1 INTEGER NOT NULL DEFAULT 0, Extra2 INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (ID_Level, ID_Cus)
) STRICT;

CREATE TABLE Cus_Order4 (
    ID_Level INTEGER NOT NULL, ID_Cus INTEGER NOT NULL, Dish1 INTEGER NOT NULL, Dish2 INTEGER NOT NULL DEFAULT 0,
    Extra1 INTEGER NOT NULL DEFAULT 0, Extra2 INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (ID_Level, ID_Cus)
) STRICT;

-- The wait between two customers, in seconds.
CREATE TABLE TimeInitCus (
    LEVELS INTEGER PRIMARY KEY,
    Spare1 INTEGER NOT NULL DEFAULT 0,
    Shortest INTEGER NOT NULL,
    Below INTEGER NOT NULL                   -- the wait is less than this, unless the two are equal
) STRICT;

-- The level from which each dish is served. The Note of a row names its dishes.
CREATE TABLE FOOD (
    IDRestaurant INTEGER PRIMARY KEY,
    From1 INTEGER NOT NULL DEFAULT 0,
    From2 INTEGER NOT NULL DEFAULT 0,
    From3 INTEGER NOT NULL DEFAULT 0,
    From4 INTEGER NOT NULL DEFAULT 0,
    From5 INTEGER NOT NULL DEFAULT 0,
    From6 INTEGER NOT NULL DEFAULT 0,
    From7 INTEGER NOT NULL DEFAULT 0,
    From8 INTEGER NOT NULL DEFAULT 0,
    From9 INTEGER NOT NULL DEFAULT 0,
    Note TEXT NOT NULL DEFAULT ''
) STRICT;

-- Three ranks of each kitchen item. Products 1 to 4 are stations; 14 to 18 of Upgrade_Burger are the chef's outfits.
CREATE TABLE Upgrade_Burger (
    IdProduct INTEGER NOT NULL,
    Rank INTEGER NOT NULL,
    Value INTEGER NOT NULL,                  -- seconds to cook, coins earned, or an outfit's percent
    Coins INTEGER NOT NULL DEFAULT 0,        -- to buy this rank
    FromLevel INTEGER NOT NULL,
    Name TEXT NOT NULL,
    Gems INTEGER NOT NULL DEFAULT 0,         -- to buy this rank
    Recommend INTEGER NOT NULL DEFAULT 0,    -- 1 first, up to 39; 0 never
    BurnSeconds INTEGER NOT NULL DEFAULT 0,  -- pans only
    Spare9 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (IdProduct, Rank)
) STRICT;

CREATE TABLE Upgrade_BBQ (
    IdProduct INTEGER NOT NULL, Rank INTEGER NOT NULL, Value INTEGER NOT NULL, Coins INTEGER NOT NULL DEFAULT 0,
    FromLevel INTEGER NOT NULL, Name TEXT NOT NULL, Gems INTEGER NOT NULL DEFAULT 0,
    Recommend INTEGER NOT NULL DEFAULT 0, BurnSeconds INTEGER NOT NULL DEFAULT 0, Spare9 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (IdProduct, Rank)
) STRICT;

CREATE TABLE Upgrade_Seafood (
    IdProduct INTEGER NOT NULL, Rank INTEGER NOT NULL, Value INTEGER NOT NULL, Coins INTEGER NOT NULL DEFAULT 0,
    FromLevel INTEGER NOT NULL, Name TEXT NOT NULL, Gems INTEGER NOT NULL DEFAULT 0,
    Recommend INTEGER NOT NULL DEFAULT 0, BurnSeconds INTEGER NOT NULL DEFAULT 0, Spare9 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (IdProduct, Rank)
) STRICT;

CREATE TABLE Upgrade_Stekhouse (
    IdProduct INTEGER NOT NULL, Rank INTEGER NOT NULL, Value INTEGER NOT NULL, Coins INTEGER NOT NULL DEFAULT 0,
    FromLevel INTEGER NOT NULL, Name TEXT NOT NULL, Gems INTEGER NOT NULL DEFAULT 0,
    Recommend INTEGER NOT NULL DEFAULT 0, BurnSeconds INTEGER NOT NULL DEFAULT 0, Spare9 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (IdProduct, Rank)
) STRICT;

-- Row 1 must exist, or the chef has no walking time.
CREATE TABLE SpeedChar (
    Id INTEGER PRIMARY KEY,
    Spare1 INTEGER NOT NULL DEFAULT 0,
    CustomerSeconds REAL NOT NULL,
    Spare3 INTEGER NOT NULL DEFAULT 0
) STRICT;

-- Rows: 1 coins, 2 gems, 3 and 4 their "Extra" percentages, 5 and 6 their amounts in a sale,
-- 7 the boosters of the four combos (under Pack1 to Pack4).
CREATE TABLE Shop (
    ID INTEGER PRIMARY KEY,
    Pack1 INTEGER NOT NULL DEFAULT 0,
    Pack2 INTEGER NOT NULL DEFAULT 0,
    Pack3 INTEGER NOT NULL DEFAULT 0,
    Pack4 INTEGER NOT NULL DEFAULT 0,
    Pack5 INTEGER NOT NULL DEFAULT 0,
    Pack6 INTEGER NOT NULL DEFAULT 0,
    Combo1 INTEGER NOT NULL DEFAULT 0,
    Combo2 INTEGER NOT NULL DEFAULT 0,
    Combo3 INTEGER NOT NULL DEFAULT 0,
    Combo4 INTEGER NOT NULL DEFAULT 0,
    StarterCoins INTEGER NOT NULL DEFAULT 0,
    StarterGems INTEGER NOT NULL DEFAULT 0,
    OfferCoins INTEGER NOT NULL DEFAULT 0,
    OfferGems INTEGER NOT NULL DEFAULT 0,
    Note TEXT NOT NULL DEFAULT ''
) STRICT;

-- Row 1: the gems that three of each booster cost. Row 2: the first three hold unlock levels, the last three effects.
CREATE TABLE PriceBoostShop (
    Level INTEGER PRIMARY KEY,
    NoBurn INTEGER NOT NULL,
    Timer INTEGER NOT NULL,
    DoublePrice INTEGER NOT NULL,
    MoreCustomers INTEGER NOT NULL DEFAULT 0,
    MoreSeconds INTEGER NOT NULL DEFAULT 0,
    SecondChance INTEGER NOT NULL DEFAULT 0,
    Speed REAL NOT NULL,                     -- row 2: percent of the walking time
    Patience REAL NOT NULL,                  -- row 2: seconds that its mark stays
    FastCook REAL NOT NULL,                  -- row 2: the cook time of every station
    Note TEXT NOT NULL DEFAULT ''
) STRICT;

-- The wheel. Row 1: prizes. Row 2: chances in percent (SmallGems takes what is left of 100) and the price of a spin.
CREATE TABLE SpineWhell (
    ID INTEGER PRIMARY KEY,
    SmallGems INTEGER NOT NULL,
    BigGems INTEGER NOT NULL,
    Coins INTEGER NOT NULL,
    NoBurn INTEGER NOT NULL,
    DoublePrice INTEGER NOT NULL,
    FastCook INTEGER NOT NULL,
    Speed INTEGER NOT NULL,
    HeartMinutes INTEGER NOT NULL,
    Spare9 INTEGER NOT NULL DEFAULT 0,
    SpinCoins INTEGER NOT NULL DEFAULT 0,
    Note TEXT NOT NULL DEFAULT ''
) STRICT;

-- A day pays coins or gems, not both.
CREATE TABLE DailyBonus (
    ID INTEGER PRIMARY KEY,
    Coins1 INTEGER NOT NULL DEFAULT 0, Gems1 INTEGER NOT NULL DEFAULT 0,
    Coins2 INTEGER NOT NULL DEFAULT 0, Gems2 INTEGER NOT NULL DEFAULT 0,
    Coins3 INTEGER NOT NULL DEFAULT 0, Gems3 INTEGER NOT NULL DEFAULT 0,
    Coins4 INTEGER NOT NULL DEFAULT 0, Gems4 INTEGER NOT NULL DEFAULT 0,
    Coins5 INTEGER NOT NULL DEFAULT 0, Gems5 INTEGER NOT NULL DEFAULT 0,
    Coins6 INTEGER NOT NULL DEFAULT 0, Gems6 INTEGER NOT NULL DEFAULT 0,
    Coins7 INTEGER NOT NULL DEFAULT 0, Gems7 INTEGER NOT NULL DEFAULT 0
) STRICT;

-- The cupcake truck at each of its levels. Row 1: cupcakes in a delivery. Row 2: gems to reach the level.
CREATE TABLE CupcakeUp (
    ID INTEGER PRIMARY KEY,
    Level1 INTEGER NOT NULL DEFAULT 0,
    Level2 INTEGER NOT NULL DEFAULT 0,
    Level3 INTEGER NOT NULL DEFAULT 0,
    Level4 INTEGER NOT NULL DEFAULT 0,
    Level5 INTEGER NOT NULL DEFAULT 0,
    Level6 INTEGER NOT NULL DEFAULT 0,
    Spare7 INTEGER NOT NULL DEFAULT 0,
    Note TEXT NOT NULL DEFAULT ''
) STRICT;

-- Videos pay their fixed rewards only while row 1 exists.
CREATE TABLE RewardWatchVideo (
    ID INTEGER PRIMARY KEY,
    Spare1 INTEGER NOT NULL DEFAULT 0,
    Spare2 INTEGER NOT NULL DEFAULT 0,
    Spare3 INTEGER NOT NULL DEFAULT 0,
    Spare4 INTEGER NOT NULL DEFAULT 0,
    Spare5 INTEGER NOT NULL DEFAULT 0
) STRICT;

-- The surprise gift after every few wins. Row 1: amounts. Row 2: chances in percent; hearts take what is left.
CREATE TABLE CustomerAds (
    ID INTEGER PRIMARY KEY,
    Coins INTEGER NOT NULL DEFAULT 0,
    Gems INTEGER NOT NULL DEFAULT 0,
    Hearts INTEGER NOT NULL DEFAULT 0,
    Spare4 INTEGER NOT NULL DEFAULT 0,
    NoBurn INTEGER NOT NULL DEFAULT 0,
    Timer INTEGER NOT NULL DEFAULT 0,
    DoublePrice INTEGER NOT NULL DEFAULT 0,
    Speed INTEGER NOT NULL DEFAULT 0,
    Patience INTEGER NOT NULL DEFAULT 0,
    FastCook INTEGER NOT NULL DEFAULT 0,
    MoreSeconds INTEGER NOT NULL DEFAULT 0,
    MoreCustomers INTEGER NOT NULL DEFAULT 0,
    WinsPerOffer INTEGER NOT NULL DEFAULT 0, -- 0 for never
    Spare14 INTEGER NOT NULL DEFAULT 0,
    Note TEXT NOT NULL DEFAULT ''
) STRICT;

-- What follows the upgrade screen after a win.
CREATE TABLE RateAds (
    ID INTEGER PRIMARY KEY,
    WinsPerOutfitOffer INTEGER NOT NULL,
    Spare2 INTEGER NOT NULL DEFAULT 0,
    Spare3 INTEGER NOT NULL DEFAULT 0,
    Spare4 INTEGER NOT NULL DEFAULT 0,
    WinsPerSpecialOffer INTEGER NOT NULL,
    SpecialOfferOn INTEGER NOT NULL,
    Spare7 INTEGER NOT NULL DEFAULT 0,
    Spare8 INTEGER NOT NULL DEFAULT 0
) STRICT;

-- Three tiers of each of the 14 achievements.
CREATE TABLE Achivement (
    TypeAchievement INTEGER PRIMARY KEY,
    Spare1 INTEGER NOT NULL DEFAULT 0,
    Spare2 INTEGER NOT NULL DEFAULT 0,
    Goal1 INTEGER NOT NULL,
    Goal2 INTEGER NOT NULL,
    Goal3 INTEGER NOT NULL,
    Gems1 INTEGER NOT NULL,
    Gems2 INTEGER NOT NULL,
    Gems3 INTEGER NOT NULL,
    Note TEXT NOT NULL DEFAULT ''
) STRICT;

-- For finishing a restaurant.
CREATE TABLE RewardRest (
    RestID INTEGER PRIMARY KEY,
    Gems INTEGER NOT NULL,
    Coins INTEGER NOT NULL
) STRICT;

-- The coins in the upgrade screens' three gift chests.
CREATE TABLE UpgradeReward (
    ID INTEGER PRIMARY KEY,
    Chest1 INTEGER NOT NULL,
    Chest2 INTEGER NOT NULL,
    Chest3 INTEGER NOT NULL
) STRICT;

-- The publisher's other games, for the list form of the more-games panel. The game ships with none.
CREATE TABLE Moregame (
    ID INTEGER PRIMARY KEY,
    Name TEXT NOT NULL,
    AndroidLink TEXT NOT NULL,
    AppStoreLink TEXT NOT NULL
) STRICT;

-- Row 1: what the panel that thanks for an update says, and the coins that it names. The game ships without it.
CREATE TABLE ThanksUpdate (
    ID INTEGER PRIMARY KEY,
    Words TEXT NOT NULL,
    Coins INTEGER NOT NULL
) STRICT;
