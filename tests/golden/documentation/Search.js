// The search page: finds the documented objects whose name or comment holds the text typed,
// in the index that SearchIndex.js defines, as the user types. Plain ES5 without network
// access, so that it runs from file:// in any current browser.
var Search = (function () {
  "use strict";

  // The most hits a page shows: typing more narrows a longer list.
  var LIMIT = 200;
  // A hit's rank by where the text is found: the whole name, the start of the name, elsewhere
  // in the name, the comment alone. Lower ranks come first.
  var RANKS = 4;

  // Lower-cases every name and comment once: a keystroke then costs one pass of indexOf.
  function prepare(index) {
    var entries = index.entries;
    var names = new Array(entries.length);
    var comments = new Array(entries.length);
    for (var i = 0; i < entries.length; i++) {
      names[i] = entries[i][1].toLowerCase();
      comments[i] = entries[i][3].toLowerCase();
    }
    return {index: index, names: names, comments: comments};
  }

  function rankOf(name, comment, text) {
    var at = name.indexOf(text);
    if (at === 0) return name.length === text.length ? 0 : 1;
    if (at > 0) return 2;
    return comment.indexOf(text) >= 0 ? 3 : -1;
  }

  function hit(index, entry) {
    return {kind: index.kinds[entry[0]], name: entry[1], place: index.places[entry[2]],
            comment: entry[3], link: entry[4]};
  }

  // The hits for query, best first and at most limit of them, and how many there are in all.
  // Hits of one rank come kind by kind (databases, tables, columns, ...), each kind in the
  // index's order. Capitals and small letters match alike; blanks around the query are not
  // part of it.
  function find(prepared, query, limit) {
    var text = String(query).replace(/^\s+|\s+$/g, "").toLowerCase();
    var result = {hits: [], total: 0};
    if (text === "") return result;
    var index = prepared.index;
    var kinds = index.kinds.length;
    var buckets = [];
    for (var b = 0; b < RANKS * kinds; b++) buckets.push([]);
    for (var i = 0; i < prepared.names.length; i++) {
      var rank = rankOf(prepared.names[i], prepared.comments[i], text);
      if (rank < 0) continue;
      result.total++;
      buckets[rank * kinds + index.entries[i][0]].push(i);
    }
    for (b = 0; b < buckets.length && result.hits.length < limit; b++) {
      for (var j = 0; j < buckets[b].length && result.hits.length < limit; j++)
        result.hits.push(hit(index, index.entries[buckets[b][j]]));
    }
    return result;
  }

  // The value of the parameter name in a location's query ("?q=cust"), or "".
  function parameter(search, name) {
    var pairs = search.replace(/^\?/, "").split("&");
    for (var i = 0; i < pairs.length; i++) {
      var pair = pairs[i].split("=");
      if (pair[0] !== name || pair.length < 2) continue;
      try {
        return decodeURIComponent(pair.slice(1).join("=").replace(/\+/g, " "));
      } catch (e) {
        return "";
      }
    }
    return "";
  }

  function element(document, tag, className, text) {
    var made = document.createElement(tag);
    if (className) made.className = className;
    if (text) made.appendChild(document.createTextNode(text));
    return made;
  }

  // A long comment is shown by its start.
  function shortened(text) {
    return text.length > 160 ? text.substring(0, 157) + "..." : text;
  }

  // The line above the hits: how many there are, and how many the page leaves out.
  function summaryText(query, found) {
    if (/^\s*$/.test(query)) return "";
    if (found.total === found.hits.length)
      return found.total === 0 ? "No matches" : found.total + (found.total === 1 ? " match" : " matches");
    return "The first " + found.hits.length + " matches, and " + (found.total - found.hits.length) +
        " more: type more to narrow the search.";
  }

  function show(document, query, found, summary, list) {
    while (list.firstChild) list.removeChild(list.firstChild);
    summary.firstChild.nodeValue = summaryText(query, found);
    var items = document.createDocumentFragment();
    for (var i = 0; i < found.hits.length; i++) {
      var h = found.hits[i];
      var item = element(document, "li", "", "");
      item.appendChild(element(document, "span", "kind", h.kind));
      item.appendChild(document.createTextNode(" "));
      var link = element(document, "a", "", h.name);
      link.href = h.link;
      link.target = "mainFrame";
      item.appendChild(link);
      if (h.place) item.appendChild(element(document, "span", "place", " in " + h.place));
      if (h.comment) item.appendChild(element(document, "div", "comment", shortened(h.comment)));
      items.appendChild(item);
    }
    list.appendChild(items);
  }

  // Binds the page's text box to its results; the query may come in the address (?q=...).
  function attach(window) {
    var document = window.document;
    var box = document.getElementById("searchText");
    var summary = document.getElementById("searchSummary");
    var list = document.getElementById("searchResults");
    summary.appendChild(document.createTextNode(""));
    if (!window.searchIndex) {
      summary.firstChild.nodeValue = "The search index SearchIndex.js could not be read.";
      return;
    }
    var prepared = prepare(window.searchIndex);
    var shown = null;
    var update = function () {
      if (box.value === shown) return;
      shown = box.value;
      show(document, shown, find(prepared, shown, LIMIT), summary, list);
    };
    box.oninput = update;
    box.onkeyup = update;
    // A box the browser refilled on the way back keeps its text.
    if (box.value === "") box.value = parameter(window.location.search, "q");
    update();
    box.focus();
  }

  return {LIMIT: LIMIT, prepare: prepare, find: find, summary: summaryText, parameter: parameter,
          attach: attach};
})();

if (typeof window !== "undefined" && window.document) Search.attach(window);
