-- ---- Freight letters of the centre: print log, second copies, letter values ----
-- A letter counts as printed once it has a log row; the log is keyed by the
-- letter's sequencial_carta_frete, as the centre's lists read it.
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_cte_carta_frete_emissao;
ALTER TABLE korva_fis.cte_carta_frete_emissao
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS data    timestamp(0) without time zone;
ALTER TABLE korva_fis.cte_carta_frete
  ADD COLUMN IF NOT EXISTS adiantamento     numeric(15,2),
  ADD COLUMN IF NOT EXISTS outros_descontos numeric(15,2);

-- What the trip order pays the subcontracted carrier.
ALTER TABLE korva_fis.cte_viagem_pedido
  ADD COLUMN IF NOT EXISTS registro_ciot        varchar(12),
  ADD COLUMN IF NOT EXISTS total_subcontratacao numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_seguro         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pedagio        numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_inss           numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_sistsenat      numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_irrf           numeric(15,2);

-- The carrier entity whose letters drop the issuer's header.
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric,
  ADD COLUMN IF NOT EXISTS retirar_cabecalho_carta_frete numeric(1) DEFAULT 0;

-- The inbound invoice that records the freight paid through a letter.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada_carta_frete START 800000000;
ALTER TABLE korva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_carta_frete numeric;
CREATE UNIQUE INDEX IF NOT EXISTS nota_entrada_carta_frete
  ON korva_mat.nota_entrada (sequencial_carta_frete) WHERE sequencial_carta_frete IS NOT NULL;

-- ---- Fuelling orders of a trip ----
ALTER TABLE korva_fis.cte_viagem_abastecimento
  ADD COLUMN IF NOT EXISTS codigo_ordem               numeric,
  ADD COLUMN IF NOT EXISTS fornecedor_id_entidade     numeric,
  ADD COLUMN IF NOT EXISTS placa                      varchar(7),
  ADD COLUMN IF NOT EXISTS completar_tanque           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade                 numeric(10,2),
  ADD COLUMN IF NOT EXISTS combustivel                varchar(40),
  ADD COLUMN IF NOT EXISTS gerente                    varchar(60),
  ADD COLUMN IF NOT EXISTS data_cancelamento          timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento       varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada    numeric;

-- The ICMS situation's text on the conference DACTE.
ALTER TABLE korva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS descricao varchar(100);
