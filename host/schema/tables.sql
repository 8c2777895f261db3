/* The tables of an administration. Plug-ins add their own. */

create generator GEN_USER_ID;
create generator GEN_SESSION_ID;
create generator GEN_OPREP_ID;
create generator GEN_MESSAGE_ID;
create generator GEN_GROUP_ID;
create generator GEN_ACCOUNT_ID;
create generator GEN_STOCK_ID;
create generator GEN_PRICE_ID;
create generator GEN_DOCHEAD_ID;
create generator GEN_MULTIM_ID;
create generator GEN_BATCH_ID;
create generator GEN_TRANSACT_ID;
create generator GEN_REPORT_TRANS_ID;
create generator GEN_JOBPROJECT_ID;
create generator GEN_EVENT_ID;

/* The company and its settings */

create table SYSVARS (
    WSYSVARSID integer primary key,
    SCOMPANYNAME varchar(100),
    SADDRESS1 varchar(100), /* street and number */
    SADDRESS2 varchar(100), /* city */
    SADDRESS3 varchar(100), /* country */
    SPOSTCODE varchar(20),
    SPHONENUMBER varchar(30),
    SEMAILADDRESS varchar(255),
    STAXREGNO varchar(30),
    DYEARSTART date, /* of the current financial year */
    WINVOICESBATCHID integer,
    WPURCHASESBATCHID integer,
    WPROFITLOSSACCOUNTID integer,
    WDEBTORSACCOUNTID integer,
    WCREDITORSACCOUNTID integer,
    SVARIANTCODE varchar(10)
);

create table SYSVARSEXT (
    WSYSVARSID integer primary key references SYSVARS,
    SCONTACTNAME varchar(100),
    SCOMPANYREGNO varchar(30),
    SIBAN varchar(40)
);

create table USERS (
    WUSERID integer primary key,
    SNAME varchar(63) not null unique
);

create table OPREPORT (
    WOPTIONID integer primary key,
    STROPTION varchar(63) not null unique,
    SOPTIONVALUE varchar(1000),
    WOPTIONTYPEID integer default 0
);

create table OPREPORT_LONG (
    STROPTION varchar(63) primary key,
    LOPTIONVALUE blob sub_type text
);

create table SYSPARAMS (
    SNAME varchar(63) not null,
    WUSERID integer not null, /* 0: of the whole administration */
    LVALUE blob sub_type text,
    primary key (SNAME, WUSERID)
);

/* Shared texts and lists */

create table MESSAGES (
    WMESSAGEID integer primary key,
    SDESCRIPTION varchar(1000)
);
create index IDX_MESSAGES_TEXT on MESSAGES (SDESCRIPTION);

create table FREETRANSLATE (
    WTRNID integer primary key,
    SDESCRIPTION varchar(255)
);

create table COUNTRIES (
    COUNTRIES_ID integer primary key,
    COUNTRIES_NAME varchar(64),
    COUNTRIES_ISO_CODE_2 varchar(2),
    COUNTRIES_ISO_CODE_3 varchar(3),
    ADDRESS_FORMAT_ID integer default 0, /* 0 general, 1 number after street, 2 number first */
    SNUMERIC varchar(3),
    SDUTCHNAME varchar(64),
    WTAXACCOUNTID integer,
    WSALESACCOUNTID integer,
    WSTOCKACCOUNTID integer
);
create index IDX_COUNTRIES_NAME on COUNTRIES (COUNTRIES_NAME);

create table GROUPS (
    WGROUPID integer primary key,
    WGROUPTYPEID integer not null,
    WPARENTGROUPID integer default 0 not null,
    SDESCRIPTION varchar(100)
);
create index IDX_GROUPS_TYPE on GROUPS (WGROUPTYPEID, WPARENTGROUPID);

/* Accounts */

create table ACCOUNT (
    WACCOUNTID integer primary key,
    SACCOUNTCODE varchar(15) not null unique,
    SMAINACCOUNTCODE varchar(10),
    SSUBACCOUNTCODE varchar(5),
    SDESCRIPTION varchar(60),
    WACCOUNTTYPEID integer default 0 not null,
    WLINKACCOUNT integer,
    WDEFTAXACCOUNTID integer default 0,
    BSUBACCOUNTS smallint default 0,
    WREPORTINGGROUP1ID integer default 0,
    WREPORTINGGROUP2ID integer default 0,
    BINCOMEEXPENSE smallint default 0,
    BOPENITEM smallint default 0,
    BINACTIVE smallint default 0
);
create descending index IDX_ACCOUNT_LAST_CODE on ACCOUNT (SACCOUNTCODE);

create table TAX (
    WACCOUNTID integer primary key references ACCOUNT on update cascade on delete cascade,
    FRATE numeric(6,3) default 0,
    SHOWTYPE integer default 0 /* 1 sales, 2 purchases, higher hidden */
);

/* Stock */

create table STOCK (
    WSTOCKID integer primary key,
    SSTOCKCODE varchar(35) not null unique,
    SDESCRIPTION varchar(100),
    SEXTRADESC varchar(2000),
    SMANUFACTURER varchar(60),
    SUNIT varchar(10),
    FQTYONHAND numeric(15,4) default 0,
    FUNITCOST numeric(15,4) default 0,
    FSELLINGPRICE1 numeric(15,4) default 0,
    FSELLINGPRICE2 numeric(15,4) default 0,
    FSELLINGPRICE3 numeric(15,4) default 0,
    FNETTOWEIGHT numeric(15,4) default 0,
    FGROSSWEIGHT numeric(15,4) default 0,
    WOUTPUTTAXID integer default 0,
    WREPORTINGGROUP1ID integer default 0,
    WREPORTINGGROUP2ID integer default 0,
    WPERENTID integer, /* the item's number in a web shop */
    BINACTIVE smallint default 0
);

create table STOCK_DESCRIPTIONS (
    WSTOCKID integer not null references STOCK on update cascade on delete cascade,
    WLANGUAGEID integer not null,
    SDESCRIPTION varchar(60),
    SEXTRADESCRIPTION blob sub_type text,
    primary key (WSTOCKID, WLANGUAGEID)
);

create table PRICE_AGREEMENT (
    WPRICEID integer primary key,
    WACCOUNTID integer, /* null: for every debtor */
    WSTOCKID integer not null references STOCK on update cascade on delete cascade,
    FPRICE1 numeric(15,4),
    FUNTILQTY1 numeric(15,4),
    FPRICE2 numeric(15,4),
    FUNTILQTY2 numeric(15,4),
    FPRICE3 numeric(15,4),
    FUNTILQTY3 numeric(15,4),
    FPRICE4 numeric(15,4),
    SEXTSTOCKCODE varchar(100),
    DDATE timestamp,
    BPERCENTAGEOFCOSTPRICE smallint default 0
);

/* Documents. Names, addresses and descriptions are ids in MESSAGES. */

create table DOCTYPES (
    WTYPEID integer primary key,
    SDESCRIPTION varchar(35),
    WACCOUNTTYPEID integer,
    SLASTDOCNO varchar(15)
);

create table DOCHEAD (
    WDOCID integer primary key,
    WTYPEID integer not null,
    SDOCNO varchar(15),
    WACCOUNTID integer references ACCOUNT on update cascade,
    SREFERENCE varchar(50),
    SEXTERNALID varchar(50),
    WSOURCETYPEID integer default 0,
    DDATE timestamp,
    DDUEDATE timestamp,
    DALLOCATEDDATE timestamp,
    WPOSTALNAME integer default 0,
    WPOSTALCONTACT integer default 0,
    WPOSTAL1ID integer default 0,
    WPOSTAL2ID integer default 0,
    WPOSTAL3ID integer default 0,
    WPOSTALCODEID integer default 0,
    WPOSCOUNTRIES_ID integer default 0,
    WDELNAME integer default 0,
    WDELCONTACT integer default 0,
    WDELADDRESS1ID integer default 0,
    WDELADDRESS2ID integer default 0,
    WDELADDRESS3ID integer default 0,
    WDELCODEID integer default 0,
    WDELCOUNTRIES_ID integer default 0,
    SEMAIL varchar(255), /* in place of the account's */
    WMESSAGE1ID integer default 0,
    WMESSAGE2ID integer default 0,
    WMESSAGE3ID integer default 0,
    WPAYMENTTYPEID integer default 0,
    BPRINTED smallint default 0,
    BPOSTED smallint default 0,
    BEXCLUSIVE smallint default 1,
    BREPEATING smallint default 0,
    FINVOICEDISCOUNT numeric(6,3) default 0,
    FDOCAMOUNT numeric(15,2) default 0,
    FTAXAMOUNT numeric(15,2) default 0,
    WREPORTINGGROUP1ID integer default 0,
    WREPORTINGGROUP2ID integer default 0
);
create index IDX_DOCHEAD_NUMBER on DOCHEAD (SDOCNO);
create index IDX_DOCHEAD_REFERENCE on DOCHEAD (SREFERENCE);
create index IDX_DOCHEAD_EXTERNAL on DOCHEAD (SEXTERNALID);

create table DOCLINE (
    WDOCID integer not null references DOCHEAD on update cascade on delete cascade,
    WDOCLINEID integer not null,
    WLINETYPEID integer default 90 not null,
    WSTOCKID integer,
    WDESCRIPTIONID integer default 0,
    SUNIT varchar(10),
    FQTYORDERED numeric(15,4) default 0,
    FQTYSHIPPED numeric(15,4) default 0,
    FSELLINGPRICE numeric(15,4) default 0,
    FITEMDISCOUNT numeric(6,3) default 0,
    FEXCLUSIVEAMT numeric(15,2) default 0,
    FTAXAMOUNT numeric(15,2) default 0,
    FINCLUSIVEAMT numeric(15,2) default 0,
    WTAXID integer default 0,
    primary key (WDOCID, WDOCLINEID)
);
create index IDX_DOCLINE_STOCK on DOCLINE (WSTOCKID);

create table DOC_LINK (
    WFROMDOCID integer not null references DOCHEAD on update cascade on delete cascade,
    WTODOCID integer not null references DOCHEAD on update cascade on delete cascade,
    primary key (WFROMDOCID, WTODOCID)
);

create table MULTIMEDIA (
    WMMID integer primary key,
    STYPE varchar(15),
    SGROUP varchar(15),
    WREFID integer,
    SDESCRIPTION varchar(255),
    SPATH varchar(255), /* "file:" and a path below the save folder's "files" */
    SORGFILENAME varchar(255),
    DFILEDATE timestamp,
    DSYSDATE timestamp,
    WSUBREF integer
);
create index IDX_MULTIMEDIA_OWNER on MULTIMEDIA (WREFID);

/* The ledger. A positive amount is a debit; WLINKEDID ties the lines of a booking in its batch. */

create table BATTYPES (
    WBATCHTYPEID integer primary key,
    SDESCRIPTION varchar(35),
    BCASHBOOK smallint default 0
);

create table BATCON (
    WBATCHID integer primary key,
    WBATCHTYPEID integer,
    WUSERID integer,
    BPOSTED smallint default 0,
    DSYSDATE timestamp default current_timestamp
);

create table TRANSACT (
    WTRANSACTIONID integer primary key,
    WBATCHID integer,
    WBATCHTYPEID integer,
    WLINEID integer,
    WLINKEDID integer,
    WACCOUNTID integer not null references ACCOUNT on update cascade,
    WBALANCINGACCOUNTID integer default 0,
    WTAXACCOUNTID integer default 0,
    DDATE timestamp,
    DPAYMENTDATE timestamp,
    SREFERENCE varchar(35),
    WDESCRIPTIONID integer default 0,
    FAMOUNT numeric(15,2) default 0,
    FTAXAMOUNT numeric(15,2) default 0,
    FTAXRATE numeric(6,3) default 0,
    FOUTSTANDINGAMOUNT numeric(15,2) default 0,
    BEXCLUSIVE smallint default 1,
    BLINKSUSED smallint default 0,
    BLASTYEAR smallint default 0, /* an opening-balance booking */
    WREPORTINGGROUP1ID integer default 0,
    WREPORTINGGROUP2ID integer default 0,
    DSYSDATE timestamp default current_timestamp
);
create index IDX_TRANSACT_BOOKING on TRANSACT (WBATCHID, WLINKEDID);
create index IDX_TRANSACT_DATE on TRANSACT (DDATE);

create table REPORT_TRANSPORT (
    ID integer primary key,
    USERSESSIONID integer,
    WFIELDTYPE integer,
    FIELD1 varchar(100),
    FIELD2 varchar(100),
    FIELD3 varchar(100),
    FIELD4 varchar(100)
);
create index IDX_REPORT_TRANSPORT_SESSION on REPORT_TRANSPORT (USERSESSIONID, WFIELDTYPE);

/* Projects and agenda */

create table JOBPROJECT (
    WJOBPROJECTID integer primary key,
    SPROJECTCODE varchar(15),
    SDESCRIPTION varchar(100),
    WACCOUNTID integer default 0,
    DSTARTDATE date,
    DENDDATE date
);

create table EVENTS (
    WEVENTID integer primary key,
    DSTART timestamp,
    SDESCRIPTION varchar(100),
    WACCOUNTID integer default 0,
    LNOTES blob sub_type text
);

/* Designed searches and edit forms */

create table KZO_SEARCH_FIELDS (
    WKZO_SEARCH_FIELDS_ID integer primary key,
    SFORMNAME varchar(100),
    SCOLUMNORIGEN varchar(40),
    WCOLUMNTRANSLATION integer,
    WCONTROLX integer,
    WCONTROLY integer,
    WCONTROLWIDTH integer,
    WCONTROLHEIGTH integer,
    SCONTROLTYPE varchar(2),
    WLENGTH integer,
    SUSESTRINGLIKE varchar(1),
    LLOOKUPSQL blob sub_type text
);

create table KZO_EDIT_FORM (
    WKZO_EDIT_FORM_ID integer primary key,
    SFORMNAME varchar(50),
    SFORMDISPLAYNAME varchar(50),
    SMASTERTABLE varchar(50),
    STABLE varchar(50),
    SPRIMARYKEY varchar(50),
    SSUBKEY varchar(50),
    SNEXTIDSQL varchar(400),
    BMULTILINE smallint,
    SSEARCHFORM varchar(100)
);

create table KZO_EDIT_FIELDS (
    WKZO_EDIT_FIELDS_ID integer primary key,
    SFORMNAME varchar(50),
    SCOLUMNORIGEN varchar(40),
    WCOLUMNTRANSLATION integer,
    WCONTROLX integer,
    WCONTROLY integer,
    WCONTROLWIDTH integer,
    WCONTROLHEIGTH integer,
    SCONTROLTYPE varchar(2),
    WLENGTH integer,
    SDEFAULTVALUE varchar(255),
    BENABLED smallint,
    LLOOKUPSQL blob sub_type text
);
