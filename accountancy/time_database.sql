/* The time database of a bookkeeping office: its client administrations, the work sessions
   logged in them and the activities that the sessions are spent on. Run it once on a new, empty
   UTF8 database. */

create table BOOKS_ENTRY (
    WBOOKSID integer not null primary key,
    SNAME varchar(255),
    DDATEADDED timestamp,
    DDATELASTOPEN timestamp,
    BINACTIVE smallint,
    WACCOUNTID integer,
    SBOOKSNAME varchar(1024)
);

create table BOOKS_LOG (
    WLOGID integer not null primary key,
    WBOOKID integer not null,
    WTIMEID integer,
    BBILLED smallint,
    DDATESTART timestamp,
    DDATEEND timestamp,
    WDOCID integer,
    WLINEID integer
);
create index IDX_BOOKS_LOG_BOOK on BOOKS_LOG (WBOOKID);

create table TIMECODE (
    WTIMEID integer not null primary key,
    SNAME varchar(255),
    WSTOCKID integer
);

create generator GEN_BOOKSID;
create generator GEN_LOGID;
create generator GEN_TIMEID;
