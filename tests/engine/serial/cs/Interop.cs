// Writes and reads the interop graph with the runtime's BinaryFormatter.
//   interop.exe write FILE   writes the fixed graph to FILE
//   interop.exe read FILE    reads FILE and prints the graph as text lines
//   interop.exe bench FILE ITERATIONS   times write and read of the save-sized graph
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable] public enum Mode { Time = 0, Destroy = 1, Trial = 2, Jump = 3 }

[Serializable] public class ItemBase {
    public int id;
    public string name;
    public bool isUnlocked;
}

[Serializable] public class Upgrade {
    public int level;
    public long price;
    public double factor;
}

[Serializable] public class Wheel : ItemBase {
    public float grip;
    public Mode mode;
}

[Serializable] public class Vehicle : ItemBase {
    public List<Upgrade> upgrades;
    public int[] colors;
    public Upgrade best;
    public DateTime bought;
    public TimeSpan played;
    public char grade;
    public decimal money;
    public string tag;
    public byte b;
    public sbyte sb;
    public short s;
    public ushort us;
    public uint ui;
    public ulong ul;
    public int Rank { get; set; }
}

[Serializable] public class Root {
    public Vehicle[] vehicles;
    public List<int> scores;
    public List<string> names;
    public List<Wheel> wheels;
    public Vehicle current;
    [OptionalField] public object nothing;
    public string[] tags;
    public int[][] jagged;
    [OptionalField] public int[,] grid;
    public Mode[] modes;
}

public static class Program {
    static Root Build() {
        string shared = "shared-tag";
        var r = new Root();
        r.vehicles = new Vehicle[3];
        for (int i = 0; i < 2; i++) {
            var v = new Vehicle();
            v.id = 100 + i; v.name = "car" + i; v.isUnlocked = i == 0;
            v.upgrades = new List<Upgrade>();
            for (int u = 0; u < 2 + i; u++) v.upgrades.Add(new Upgrade { level = u, price = 5000000000L * (u + 1), factor = 1.5 + u });
            v.colors = new int[] { -1, 0, 255 + i };
            v.best = v.upgrades[0];
            v.bought = new DateTime(2024, 3, 5, 10, 20, 30, i == 0 ? DateTimeKind.Utc : DateTimeKind.Local).AddTicks(1234567);
            v.played = TimeSpan.FromSeconds(3723.5 + i);
            v.grade = i == 0 ? 'A' : '\u00e9';
            v.money = i == 0 ? 12.345m : -0.5m;
            v.tag = shared;
            v.b = 200; v.sb = -100; v.s = -30000; v.us = 60000; v.ui = 4000000000u; v.ul = 18000000000000000000ul;
            v.Rank = 7 + i;
            r.vehicles[i] = v;
        }
        r.scores = new List<int> { 3, 1, 4, 1, 5 };
        r.names = new List<string> { "alpha", null, shared, "\u00fcber" };
        r.wheels = new List<Wheel>();
        r.wheels.Add(new Wheel { id = 1, name = "slick", isUnlocked = true, grip = 0.75f, mode = Mode.Trial });
        r.wheels.Add(null);
        r.current = r.vehicles[1];
        r.tags = new string[] { shared, "x", null, null, null };
        r.jagged = new int[][] { new int[] { 1, 2 }, null, new int[] { 3 } };
        r.grid = new int[,] { { 1, 2, 3 }, { 4, 5, 6 } };
        r.modes = new Mode[] { Mode.Jump, Mode.Time };
        return r;
    }

    static string Num(double d) { return d.ToString("R", CultureInfo.InvariantCulture); }
    static string Str(string s) { return s == null ? "null" : "\"" + s + "\""; }

    static void Print(Root r, StringBuilder o) {
        o.Append("vehicles ").Append(r.vehicles == null ? "null" : r.vehicles.Length.ToString()).Append('\n');
        if (r.vehicles != null) for (int i = 0; i < r.vehicles.Length; i++) PrintVehicle("vehicles[" + i + "]", r.vehicles[i], o);
        o.Append("scores ").Append(r.scores == null ? "null" : string.Join(",", r.scores)).Append('\n');
        o.Append("names ").Append(r.names == null ? "null" : string.Join(",", r.names.ConvertAll(Str))).Append('\n');
        if (r.wheels == null) o.Append("wheels null\n");
        else for (int i = 0; i < r.wheels.Count; i++) {
            var w = r.wheels[i];
            o.Append("wheels[" + i + "] ");
            if (w == null) o.Append("null\n");
            else o.Append(w.id).Append(' ').Append(Str(w.name)).Append(' ').Append(w.isUnlocked).Append(' ').Append(Num(w.grip)).Append(' ').Append(w.mode).Append('\n');
        }
        o.Append("current same as vehicles[1] ").Append(r.vehicles != null && r.vehicles.Length > 1 && ReferenceEquals(r.current, r.vehicles[1])).Append('\n');
        o.Append("nothing ").Append(r.nothing == null ? "null" : "set").Append('\n');
        o.Append("tags ").Append(r.tags == null ? "null" : string.Join(",", Array.ConvertAll(r.tags, Str))).Append('\n');
        if (r.jagged != null) for (int i = 0; i < r.jagged.Length; i++) o.Append("jagged[" + i + "] ").Append(r.jagged[i] == null ? "null" : string.Join(",", r.jagged[i])).Append('\n');
        if (r.grid != null) {
            o.Append("grid ").Append(r.grid.GetLength(0)).Append('x').Append(r.grid.GetLength(1));
            foreach (int g in r.grid) o.Append(' ').Append(g);
            o.Append('\n');
        }
        o.Append("modes ").Append(r.modes == null ? "null" : string.Join(",", r.modes)).Append('\n');
    }

    static void PrintVehicle(string at, Vehicle v, StringBuilder o) {
        if (v == null) { o.Append(at).Append(" null\n"); return; }
        o.Append(at).Append(' ').Append(v.id).Append(' ').Append(Str(v.name)).Append(' ').Append(v.isUnlocked).Append(" rank ").Append(v.Rank).Append('\n');
        if (v.upgrades != null) for (int u = 0; u < v.upgrades.Count; u++)
            o.Append(at).Append(".upgrades[" + u + "] ").Append(v.upgrades[u].level).Append(' ').Append(v.upgrades[u].price).Append(' ').Append(Num(v.upgrades[u].factor)).Append('\n');
        o.Append(at).Append(".best same as upgrades[0] ").Append(v.upgrades != null && v.upgrades.Count > 0 && ReferenceEquals(v.best, v.upgrades[0])).Append('\n');
        o.Append(at).Append(".colors ").Append(v.colors == null ? "null" : string.Join(",", v.colors)).Append('\n');
        o.Append(at).Append(".bought ").Append(v.bought.Ticks).Append(' ').Append(v.bought.Kind).Append('\n');
        o.Append(at).Append(".played ").Append(v.played.Ticks).Append('\n');
        o.Append(at).Append(".grade ").Append((int)v.grade).Append('\n');
        o.Append(at).Append(".money ").Append(v.money.ToString(CultureInfo.InvariantCulture)).Append('\n');
        o.Append(at).Append(".tag ").Append(Str(v.tag)).Append('\n');
        o.Append(at).Append(".ints ").Append(v.b).Append(' ').Append(v.sb).Append(' ').Append(v.s).Append(' ').Append(v.us).Append(' ').Append(v.ui).Append(' ').Append(v.ul).Append('\n');
    }

    // The save-sized graph of the benchmark: 50 vehicles with 10 upgrades, 10 stages of 30 levels.
    static Root BuildLarge() {
        var r = new Root();
        r.vehicles = new Vehicle[50];
        for (int i = 0; i < 50; i++) {
            var v = new Vehicle { id = i, name = "vehicle" + i, isUnlocked = i % 2 == 0, tag = "tag" };
            v.upgrades = new List<Upgrade>();
            for (int u = 0; u < 10; u++) v.upgrades.Add(new Upgrade { level = u, price = 100 * u, factor = u * 0.25 });
            v.colors = new int[] { i, i + 1, i + 2 };
            v.best = v.upgrades[9];
            r.vehicles[i] = v;
        }
        r.wheels = new List<Wheel>();
        for (int s = 0; s < 10; s++)
            for (int l = 0; l < 30; l++)
                r.wheels.Add(new Wheel { id = s * 100 + l, name = "level" + l, isUnlocked = l < 5, grip = l, mode = (Mode)(l % 4) });
        r.scores = new List<int>();
        r.names = new List<string>();
        return r;
    }

    public static int Main(string[] args) {
        var f = new BinaryFormatter();
        if (args.Length == 2 && args[0] == "write") {
            using (var s = File.Create(args[1])) f.Serialize(s, Build());
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            Root r;
            using (var s = File.OpenRead(args[1])) r = (Root)f.Deserialize(s);
            var o = new StringBuilder();
            Print(r, o);
            Console.Write(o.ToString());
            return 0;
        }
        if (args.Length == 3 && args[0] == "bench") {
            int n = int.Parse(args[2], CultureInfo.InvariantCulture);
            var large = BuildLarge();
            byte[] bytes = null;
            for (int i = 0; i < 3; i++) { var m = new MemoryStream(); f.Serialize(m, large); f.Deserialize(new MemoryStream(m.ToArray())); }
            var sw = Stopwatch.StartNew();
            for (int i = 0; i < n; i++) { var m = new MemoryStream(); f.Serialize(m, large); bytes = m.ToArray(); }
            double write = sw.Elapsed.TotalSeconds / n;
            sw.Restart();
            for (int i = 0; i < n; i++) f.Deserialize(new MemoryStream(bytes));
            double read = sw.Elapsed.TotalSeconds / n;
            File.WriteAllBytes(args[1], bytes);
            Console.WriteLine("mono write_us " + (write * 1e6).ToString("F1", CultureInfo.InvariantCulture) + " read_us " + (read * 1e6).ToString("F1", CultureInfo.InvariantCulture) + " bytes " + bytes.Length);
            return 0;
        }
        Console.Error.WriteLine("usage: interop.exe write FILE | read FILE | bench FILE ITERATIONS");
        return 2;
    }
}
