-- The host's tables of korva_pec, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- Weighings at the scale and their categories.
CREATE TABLE korva_pec.categoria_pesagem (
  id_categoria_pesagem numeric PRIMARY KEY,
  confere_faturamento  numeric(1)
);

-- ---- Manual invoices ----
-- A producer's rural property an invoice may be addressed to.
CREATE TABLE IF NOT EXISTS korva_pec.propriedade_rural (
  id_propriedade_rural numeric PRIMARY KEY,
  descricao            varchar(100),
  endereco             varchar(100),
  numero               varchar(10),
  bairro               varchar(60),
  cep                  varchar(10),
  inscricao_produtor   varchar(20),
  id_entidade numeric,
  cpf_cnpj    varchar(20),
  -- Slaughter: the cattle purchase, its farm and receipts, the slaughter batch
  -- and each animal's registration with its carcass.
  cnpj_propriedade varchar(20),
  nirf             varchar(20),
  numero_car       varchar(60),
  id_pecuarista    numeric,
  telefone varchar(30)
);

-- The early-slaughter incentive map of the settlement of an inbound NF-e.
CREATE TABLE IF NOT EXISTS korva_pec.acerto_incentivo_precoce (
  id_nota_fiscal        numeric PRIMARY KEY,
  numero_mapa_incentivo numeric NOT NULL
);

-- ---- Cattle purchase orders in the centre ----
-- An order's settlements, the inbound invoices (and their NF-e) they settle,
-- the slaughter lots they pay and the ICMS collection guides of the order.
CREATE TABLE IF NOT EXISTS korva_pec.parametros (
  codigo_empresa             numeric PRIMARY KEY,
  informar_guia_recolhimento numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS korva_pec.acerto (
  id_acerto            numeric PRIMARY KEY,
  id_ordem_compra_gado numeric NOT NULL,
  codigo_empresa       numeric,
  -- A livestock settlement: its date, the advance already paid to the
  -- producer, and the payable titles that pay it.
  data_acerto        timestamp(0) without time zone,
  valor_adiantamento numeric(15,2)
);

CREATE TABLE IF NOT EXISTS korva_pec.acerto_nota_fiscal (
  id_acerto_nota_fiscal   numeric PRIMARY KEY,
  id_acerto               numeric NOT NULL REFERENCES korva_pec.acerto,
  sequencial_nota_entrada numeric NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_pec.lote_abate (
  id_lote_abate  numeric PRIMARY KEY,
  codigo_empresa numeric,
  data_abate     date NOT NULL,
  data                 timestamp(0) without time zone,
  sequencia            numeric,
  id_ordem_compra_gado numeric
);

CREATE TABLE IF NOT EXISTS korva_pec.acerto_lote (
  id_acerto     numeric NOT NULL REFERENCES korva_pec.acerto,
  id_lote_abate numeric NOT NULL REFERENCES korva_pec.lote_abate,
  PRIMARY KEY (id_acerto, id_lote_abate)
);

CREATE TABLE IF NOT EXISTS korva_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_guia_rec_icms numeric PRIMARY KEY,
  id_ordem_compra_gado          numeric NOT NULL,
  numero_guia                   varchar(30),
  valor                         numeric(15,2)
);

CREATE TABLE IF NOT EXISTS korva_pec.destino_abate (
  id_destino_abate numeric PRIMARY KEY,
  descricao        varchar(60),
  sigla            varchar(10),
  ativo            numeric(1) DEFAULT 1
);

-- ---- Cargo natures and freight prices ----
CREATE TABLE IF NOT EXISTS korva_pec.natureza_carga (
  id_natureza_carga      numeric PRIMARY KEY,
  descricao              varchar(60),
  situacao               varchar(1) DEFAULT 'A',
  inclui_titulo_pagar    numeric(1) DEFAULT 0,
  codigo_empenho_pagar   numeric,
  codigo_empenho_receber numeric,
  objeto_custo_pagar     numeric,
  objeto_custo_receber   numeric
);

CREATE TABLE IF NOT EXISTS korva_pec.preco_frete (
  id_preco_frete     numeric PRIMARY KEY,
  codigo_empresa     numeric NOT NULL,
  complemento_cidade varchar(60),
  tipo_frete         numeric(1),
  valor_frete        numeric(15,2),
  valor_pedagio      numeric(15,2)
);

CREATE TABLE IF NOT EXISTS korva_pec.ordem_compra_gado (
  id_ordem_compra_gado     numeric PRIMARY KEY,
  id_propriedade_rural     numeric REFERENCES korva_pec.propriedade_rural,
  id_entidade_proprietario numeric,
  -- Cattle purchase orders (the livestock purchase writes them) with their
  -- value and issue date, linked to the invoices that settle them.
  valor_total  numeric(15,2),
  data_emissao timestamp(0) without time zone
);

CREATE TABLE IF NOT EXISTS korva_pec.recebimento_gado (
  id_recebimento_gado  numeric PRIMARY KEY,
  id_ordem_compra_gado numeric NOT NULL REFERENCES korva_pec.ordem_compra_gado,
  -- Cattle receptions with their freight; producer invoices of a cattle purchase.
  data_emissao timestamp(0) without time zone,
  valor_frete  numeric(15,2)
);

CREATE TABLE IF NOT EXISTS korva_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor numeric PRIMARY KEY,
  id_recebimento_gado     numeric NOT NULL REFERENCES korva_pec.recebimento_gado,
  numero_nota             numeric,
  id_ordem_compra_gado numeric REFERENCES korva_pec.ordem_compra_gado,
  id_entidade          numeric,
  data_emissao         timestamp(0) without time zone,
  especie              varchar(5),
  serie                varchar(3),
  -- Rural producer invoices a CT-e or NF-e refers to (cattle reception writes them).
  numero_nota_fiscal_produtor numeric,
  valor_total                 numeric(15,2),
  chave_acesso                varchar(44)
);

CREATE TABLE IF NOT EXISTS korva_pec.gta (
  id_gta              numeric PRIMARY KEY,
  id_recebimento_gado numeric NOT NULL REFERENCES korva_pec.recebimento_gado,
  numero_gta          numeric
);

CREATE TABLE IF NOT EXISTS korva_pec.grupo_especie (
  id_grupo_especie numeric PRIMARY KEY,
  descricao        varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_pec.especie_gado (
  id_especie_gado  numeric PRIMARY KEY,
  id_grupo_especie numeric REFERENCES korva_pec.grupo_especie
);

CREATE TABLE IF NOT EXISTS korva_pec.item_recebimento_gado (
  id_item_recebimento_gado numeric PRIMARY KEY,
  id_recebimento_gado      numeric NOT NULL REFERENCES korva_pec.recebimento_gado,
  id_especie_gado          numeric REFERENCES korva_pec.especie_gado
);

-- A rural property's own document, or its farmer's.
CREATE TABLE IF NOT EXISTS korva_pec.pecuarista (
  id_pecuarista numeric PRIMARY KEY,
  id_entidade   numeric,
  possui_cnpj   numeric(1),
  cpf_cnpj      varchar(14),
  cnpj          varchar(14)
);
