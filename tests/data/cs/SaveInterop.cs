// The game's saved classes as the runtime serializer sees them, and a program
// that writes a played save ("write FILE") or reads one and prints its values
// ("read FILE"). Compiled as Assembly-CSharp so the class library names match.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public enum GameState { None = 0, Main = 1, Load = 2, Init = 3, Ready = 4, Play = 5, Pause = 6, ReviceContinue = 7, ReviceCheckPoint = 8, WaitGameOver = 9, GameOver = 10, WaitComplete = 11, Complete = 12, Restart = 13, Next = 14, Shop = 15, Tutorial = 16, Other = 999 }
public enum GameFlowMode { Quick = 0, StageList = 1 }
public enum CurrencyType { Level = 0, Ad = 1, Soft = 2, Hard = 3, VIP = 4, Other = 5 }

[Serializable] public class GameConfigBase {
    public int buildVersion = 999999999; public int timePlayToShowAd = 15; public int timePlayToShowAdReduce = -5;
    public float timeToWaitOpenAd = 5f; public int timePlayToShowOpenAd = 5; public int adShowFromLevel = 1;
    public bool adInterOnComplete = true; public int reviceCountDown = 5; public int reviceCountMax = 3;
    public int reviceNoThankCountDown = 2; public int reviceFree = 1; public GameState reviceType = GameState.None;
}
[Serializable] public class GameConfig : GameConfigBase {
    public bool FTUEPlay = true; public string FTUECharacter; public bool FTUECharacterSelect = true; public string FTUELevel;
    public string levelVarial; public bool adUseBackup; public bool adUseOpenBackup; public bool adUseNative; public bool adUseInPlay;
    public bool forceInterToReward; public bool forceRewardToInter; public bool forceInterEverywhere; public bool forceOpenToInter;
    public float timeToWaitOpenInter = 3f; public int _rewardLevel = 100; public bool _fakeMulti; public int _teleportCount = 3;
    public int _carCount = 2; public int _carTrialCount = 1; public int _cityCarCount = 20;
    public GameFlowMode _gameFlowMode = GameFlowMode.Quick; public bool _NOSClickToActive = true;
    public int _healthPlayer = 1; public int _healthBot = 1;
}
[Serializable] public class PlayerDataBase { public string id; public string name; public string countryCode; }
[Serializable] public class UserDataBase : PlayerDataBase {
    public bool _isNew; public bool _isRemovedAds; public bool _isVip;
    public int _totalSoftCurrency; public int _totalSoftEarn; public int _totalSoftSpend;
    public int _totalHardCurrency; public int _totalHardEarn; public int _totalHardSpend;
    public int _versionInstall; public int _versionCurrent; public int _session;
    public long _totalPlay; public long _totalTimePlay; public long _adInterstitial; public long _adRewarded; public long _adBanner;
    public string _abTesting;
    public string user_id { get; set; } public string advertising_id { get; set; }
    public string appsflyer_id { get; set; } public string ironSource_id { get; set; }
}
[Serializable] public class LevelData {
    public float _process; public int _level = 1; public int levelMax = 10; public int processBase = 1000;
    public int processStep; public float processScale = 1f;
}
[Serializable] public class UserData : UserDataBase {
    public int totalWin; public int totalComplete; public bool _isFirstTime = true; public float _levelPoint;
    public float _winPoint = 0.1f; public float _losePoint = -1f; public int _winStreak; public int _loseStreak;
    public int _nitro; public bool addFirstNitro; public int _shield; public bool addFirstShield;
    public LevelData levelData = new LevelData { processScale = 2f };
}
[Serializable] public class ItemData {
    public string name; public string id; public string idThumb; public int index; public string description;
    public bool isPublish = true; public CurrencyType unlock = CurrencyType.Level; public int unlockPrice = 1;
    public bool isUnlocked; public CurrencyType currencyType = CurrencyType.Soft; public int price = 1;
    public CurrencyType isOwnerBy = CurrencyType.Soft; public int isOwnerPay; public bool isOwner; public bool isSelected;
    public int count = -1; public long _timeTrial;
}
[Serializable] public class StageLevelData : ItemData {
    public int _currentRank; public float bestRecord; public int totalLose; public int totalWin; public int totalPlay; public int totalComplete;
}
[Serializable] public class StageData : ItemData { public List<StageLevelData> saveLevels = new List<StageLevelData>(); }
[Serializable] public class UpgradeItemSave { public string name; public string id; public int _currentLevel; }
[Serializable] public class UpgradeItem : UpgradeItemSave {
    public int maxLevel = 10; public CurrencyType updateType = CurrencyType.Soft; public int priceBase = 1000; public int priceStep = 100;
    public float priceScale = 1f; public int _price; public int pay = 1; public CurrencyType currencyType = CurrencyType.Soft;
    public float valueBase = 250f; public float valueMax = 270f; public int rewardPointBase = 50;
}
[Serializable] public class SpecialItem { public string id; public string modelName; }
[Serializable] public class VehicleData : ItemData {
    public int star = 1; public string _rank; public UpgradeItem _current;
    public List<UpgradeItem> _upgradeList; public List<SpecialItem> _specialList;
}
[Serializable] public class GameData {
    public GameConfig gameConfig = new GameConfig(); public UserData userData = new UserData { name = "YOU" };
    public List<StageData> stageDatas = new List<StageData>(); public List<VehicleData> vehicleDatas = new List<VehicleData>();
    public List<ItemData> wheelDatas = new List<ItemData>(); public List<ItemData> paintDatas = new List<ItemData>();
    public List<ItemData> characterDatas = new List<ItemData>();
}

public static class Program {
    static UpgradeItem Upgrade(string id, int level, float valueBase, float valueMax, int maxLevel) {
        return new UpgradeItem { name = id, id = id, _currentLevel = level, maxLevel = maxLevel, priceBase = 100, priceStep = 5,
                                 valueBase = valueBase, valueMax = valueMax };
    }

    static GameData Played() {
        var g = new GameData();
        g.gameConfig._carCount = 4; g.gameConfig.levelVarial = "B"; g.gameConfig.reviceType = GameState.ReviceContinue;
        g.gameConfig._gameFlowMode = GameFlowMode.StageList; g.gameConfig.timeToWaitOpenAd = 2.5f;
        var u = g.userData;
        u.name = "Racer"; u.countryCode = "vn"; u._totalSoftCurrency = 1234; u._totalSoftEarn = 2000; u._totalSoftSpend = 766;
        u._totalHardCurrency = 17; u._totalHardEarn = 20; u._totalHardSpend = 3; u._versionInstall = 3; u._versionCurrent = 4;
        u._session = 12; u._totalPlay = 40; u._totalTimePlay = 5000000000L; u._abTesting = "B"; u.user_id = "u-1";
        u.totalWin = 25; u.totalComplete = 38; u._isFirstTime = false; u._levelPoint = 2.5f; u._winStreak = 3; u._nitro = 2;
        u.addFirstNitro = true; u.levelData._level = 4; u.levelData._process = 350f;
        var stage = new StageData { id = "stage_1", isUnlocked = true, isOwner = true, isSelected = true, count = 0 };
        stage.saveLevels.Add(new StageLevelData { id = "track_1_1", isUnlocked = true, isOwner = true, _currentRank = 1, bestRecord = 41.5f, totalPlay = 6, totalComplete = 5, totalLose = 1 });
        stage.saveLevels.Add(new StageLevelData { id = "track_1_2", isUnlocked = true, isSelected = true, _currentRank = 2, bestRecord = 2f });
        stage.saveLevels.Add(new StageLevelData { id = "track_1_4", _timeTrial = 639000000000000000L });
        stage.saveLevels.Add(new StageLevelData { id = "no_such_level", _currentRank = 1 });
        g.stageDatas.Add(stage);
        var speed = Upgrade("top_speed", 2, 186.2f, 226f, 2);
        var rookie = new VehicleData { id = "rookie", isUnlocked = true, isOwner = true, star = 2, _current = speed,
            _upgradeList = new List<UpgradeItem> { speed, Upgrade("acceleration", 1, 30.6f, 44f, 2), Upgrade("handling", 0, 44f, 56f, 2), Upgrade("nitro", 0, 22f, 33f, 2) },
            _specialList = new List<SpecialItem> { new SpecialItem { id = "wheel", modelName = "Sport Five" }, new SpecialItem { id = "paint", modelName = "Ocean Blue" } } };
        var hawk = new VehicleData { id = "street_hawk", isUnlocked = true, isOwner = true, isSelected = true, count = 3,
            _upgradeList = new List<UpgradeItem>(), _specialList = null };
        var comet = new VehicleData { id = "blue_comet", isOwnerPay = 1 };
        g.vehicleDatas.Add(rookie); g.vehicleDatas.Add(hawk); g.vehicleDatas.Add(comet);
        g.vehicleDatas.Add(new VehicleData { id = "gone_car", isOwner = true });
        g.wheelDatas.Add(new ItemData { id = "street_classic", isUnlocked = true, isOwner = true });
        g.wheelDatas.Add(new ItemData { id = "sport_five", isUnlocked = true, isOwner = true, isSelected = true, count = 2 });
        g.paintDatas.Add(new ItemData { id = "ocean_blue", isUnlocked = true, isOwner = true });
        return g;
    }

    static void Print(GameData g) {
        var u = g.userData;
        Console.WriteLine("name=" + u.name);
        Console.WriteLine("soft=" + u._totalSoftCurrency + " earn=" + u._totalSoftEarn + " spend=" + u._totalSoftSpend);
        Console.WriteLine("hard=" + u._totalHardCurrency);
        Console.WriteLine("version=" + u._versionInstall + "/" + u._versionCurrent + " firstTime=" + u._isFirstTime + " new=" + u._isNew);
        Console.WriteLine("streak=" + u._winStreak + "/" + u._loseStreak + " point=" + u._levelPoint.ToString(System.Globalization.CultureInfo.InvariantCulture));
        Console.WriteLine("plays=" + u._totalPlay + " time=" + u._totalTimePlay + " user_id=" + u.user_id + " level=" + u.levelData._level);
        Console.WriteLine("config carCount=" + g.gameConfig._carCount + " flow=" + g.gameConfig._gameFlowMode + " revice=" + g.gameConfig.reviceType);
        foreach (var s in g.stageDatas)
            foreach (var l in s.saveLevels)
                if (l._currentRank != 0 || l._timeTrial != 0)
                    Console.WriteLine("level " + l.id + " rank=" + l._currentRank + " best=" + l.bestRecord.ToString(System.Globalization.CultureInfo.InvariantCulture) + " trial=" + l._timeTrial);
        foreach (var v in g.vehicleDatas) {
            var levels = "";
            if (v._upgradeList != null) foreach (var up in v._upgradeList) levels += up.id + ":" + up._currentLevel + ",";
            Console.WriteLine("vehicle " + v.id + " owner=" + v.isOwner + " selected=" + v.isSelected + " upgrades=" + levels);
        }
        Console.WriteLine("wheels=" + g.wheelDatas.Count + " paints=" + g.paintDatas.Count + " characters=" + g.characterDatas.Count);
    }

    public static int Main(string[] args) {
        if (args.Length != 2) return 2;
        var formatter = new BinaryFormatter();
        if (args[0] == "write") {
            using (var f = File.Create(args[1])) formatter.Serialize(f, Played());
            return 0;
        }
        using (var f = File.OpenRead(args[1])) Print((GameData)formatter.Deserialize(f));
        return 0;
    }
}
