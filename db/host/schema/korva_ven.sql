-- The host's tables of korva_ven, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

CREATE TABLE korva_ven.entidade (
  id_entidade numeric PRIMARY KEY,
  nome        varchar(100),
  ativa       numeric(1) DEFAULT 1,
  -- E-mail addresses of the entities, by type (TIPO_MAIL: 'FI' Financeiro,
  -- 'FA' Faturamento, 'CO' Comercial, 'EX' Exportação, 'PE' Pessoal,
  -- 'CP' Compras; a missing type counts as 'PE').
  codigo_entidade numeric,
  cpf_cnpj varchar(20),
  -- ---- Invoiced-documents list and outbound layouts ----
  tipo_entidade varchar(1),
  rg_inscricao  varchar(20),
  endereco      varchar(100),
  numero        varchar(10),
  bairro        varchar(60),
  cidade        varchar(60),
  cep           varchar(10),
  uf            varchar(2),
  fone          varchar(20),
  -- The entity's trade name (who pays a load list's freight).
  fantasia varchar(100),
  -- The service taker's municipal registration.
  inscricao_municipal varchar(20),
  -- The simplified tax regime of an entity; a customer buying as final consumer.
  simples_nacional numeric(1) DEFAULT 0,
  -- The entity's country (the entity register writes it): a Brazilian supplier's
  -- plate takes the national mask.
  id_pais numeric
);

-- Products (stand-in: code, description and material).
CREATE TABLE IF NOT EXISTS korva_ven.produto (
  sequencial_produto numeric PRIMARY KEY,
  codigo_produto  varchar(20),
  descricao       varchar(120),
  codigo_material numeric,
  -- Tax rules of a product's ICMS group per order category, destination region
  -- and tax situation; CALCULA_ICMSST_RETIDO_ANT 1 computes the ICMS-ST retained earlier.
  sequencial_grupo_icms numeric,
  codigo_linha numeric,
  descricao_faturamento varchar(100),
  descricao_exportacao  varchar(100),
  codigo_unidade_medida varchar(5),
  tipo_frete            varchar(1),
  -- Packing, retained-tax and PIS/Cofins data of a product (read on its base
  -- product: same material, one per box, the material's unit).
  quantidade_caixa          numeric(15,4),
  embalagem                 varchar(60),
  observacao                varchar(500),
  substituicao_pis_cofins   numeric(1),
  substituicao_retencao     numeric(1),
  valor_unitario_retencao   numeric(15,4),
  aliquota_retencao         numeric(7,4),
  metodo_conversao_unidade  varchar(1),
  peso_liquido                  numeric(15,4),
  codigo_unidade_peso           varchar(5),
  inf_peso_bruto_fecha_romaneio numeric(1),
  tipo_classificacao            varchar(5),
  id_embalagem                  numeric,
  -- The product's fiscal classification (NCM, letter code, IPI rate).
  id_classificacao_fiscal numeric REFERENCES korva_fis.classificacao_fiscal,
  embalagem_individual numeric(15,4),
  quantidade_embalagem numeric(15,3),
  tara_producao        numeric(15,4),
  peso_bruto     numeric(15,4),
  especie_volume varchar(30),
  marca          varchar(30),
  -- ROMANEIO_COMPOSICAO 1: the product ships as its components' lots.
  romaneio_composicao numeric(1) DEFAULT 0,
  -- ---- Sanitary certificates and transit guides of manual invoices ----
  -- What the certificate screen and its layouts read besides the invoice.
  descricao_certificado varchar(120),
  comestivel            numeric(1),
  -- Product lines and the representatives they are released to.
  sequencial_linha              numeric,
  tipo_unidade_expedicao        varchar(1) DEFAULT 'U',
  forma_expedicao_padrao        varchar(1) DEFAULT 'L',
  permite_carregar_producao_dia numeric(1) DEFAULT 1,
  aliquota_ipi numeric(7,2),
  id_tipo_conservacao numeric,
  tempo_incubacao    numeric(7,2),
  principal          numeric(1) DEFAULT 1,
  forma_movimentacao varchar(1),
  codigo_barra varchar(20),
  embalagem_coletiva numeric(15,3),
  apuracao_quantidade_expedida numeric(1),
  id_integracao_ravex numeric,
  unidade_medida_indea varchar(6)
);

CREATE TABLE korva_ven.setor_entrega (
  id_setor_entrega     numeric PRIMARY KEY,
  codigo_setor_entrega varchar(20),
  descricao            varchar(100),
  distancia_km numeric(15,2)
);

CREATE TABLE korva_ven.armazem_exportacao (
  id_armazem_exportacao numeric PRIMARY KEY,
  nome                  varchar(100),
  id_entidade                  numeric,
  id_layout_integracao_ret_fat numeric
);

-- Payment conditions and their instalments (days after the previous one).
CREATE TABLE IF NOT EXISTS korva_ven.condicao_pagamento (
  sequencial_condicao_pagamento numeric PRIMARY KEY,
  codigo_condicao_pagamento numeric,
  descricao                 varchar(100),
  tipo_condicao numeric(1)
);

CREATE TABLE IF NOT EXISTS korva_ven.parcela_condicao (
  id_parcela_condicao           numeric PRIMARY KEY,
  sequencial_condicao_pagamento numeric NOT NULL REFERENCES korva_ven.condicao_pagamento,
  numero_parcela                numeric NOT NULL,
  quantidade_dias               numeric NOT NULL DEFAULT 0,
  UNIQUE (sequencial_condicao_pagamento, numero_parcela)
);

-- Containers of export orders; FATURAMENTO_ANTECIPADO 1: invoiced in advance.
CREATE TABLE IF NOT EXISTS korva_ven.container (
  id_container numeric PRIMARY KEY,
  sequencial_pedido       numeric,
  numero_container        varchar(30),
  valor_frete             numeric(15,2),
  faturamento_antecipado  numeric(1) DEFAULT 0,
  id_invoice numeric,
  valor_taxa_cambio numeric(15,6)
);

CREATE TABLE IF NOT EXISTS korva_ven.item_grupo_icms (
  id_item_grupo_icms numeric PRIMARY KEY,
  sequencial_grupo_icms       numeric,
  sequencial_categoria_pedido numeric,
  destino                     varchar(10),
  codigo_situacao_tributaria  varchar(3),
  calcula_icmsst_retido_ant   numeric(1),
  aliquota_icms numeric(7,2),
  observacao    varchar(2000),
  reducao                    numeric(7,4),
  codigo_natureza_operacao   numeric(6,1),
  regime_ricms_decreto_49113 numeric(1) DEFAULT 0,
  margem_lucro            numeric(7,4),
  reducao_substituicao    numeric(7,4),
  anulacao_proporcional   numeric(7,4),
  icms_interno            numeric(7,4),
  desconta_diferenca_icms numeric(1),
  desconto_suframa numeric(7,4)
);

-- Product lines: LOCAL_EMBARQUE 1 boxed goods, 2 hanging goods.
CREATE TABLE IF NOT EXISTS korva_ven.linha (
  codigo_linha numeric PRIMARY KEY,
  descricao      varchar(100),
  local_embarque numeric(1),
  sequencial_linha numeric UNIQUE
);

-- ---- Print data sets ----
-- ICMS groups of products (the code printed beside a rule's observation).
CREATE TABLE IF NOT EXISTS korva_ven.grupo_icms (
  sequencial_grupo_icms numeric PRIMARY KEY,
  codigo_grupo_icms     varchar(10)
);

-- Prices of a product in a price table.
CREATE TABLE IF NOT EXISTS korva_ven.item_preco (
  sequencial_tabela_preco numeric NOT NULL,
  sequencial_produto      numeric NOT NULL,
  preco                   numeric(15,4),
  -- Prices of a table's products; a table of price type 'CO' prices a product
  -- per payment condition, the others carry condition 0.
  sequencial_condicao_pagamento numeric NOT NULL DEFAULT 0,
  preco_minimo                  numeric(15,4),
  preco_promocao                numeric(15,4),
  preco_maximo                  numeric(15,4),
  venda_liberada                numeric(1) DEFAULT 1,
  -- A product's discount, cost and the six quantity ranges of a table that
  -- varies by sold unit (each range adds its value to the discounted price).
  permite_desconto     numeric(1) DEFAULT 0,
  desconto             numeric(7,4) DEFAULT 0,
  preco_custo          numeric(15,4),
  faixa1               numeric(15,3),
  faixa2               numeric(15,3),
  faixa3               numeric(15,3),
  faixa4               numeric(15,3),
  faixa5               numeric(15,3),
  faixa6               numeric(15,3),
  vlr_desconto_faixa   numeric(15,4) DEFAULT 0,
  vlr_desconto_faixa2  numeric(15,4) DEFAULT 0,
  vlr_desconto_faixa3  numeric(15,4) DEFAULT 0,
  vlr_desconto_faixa4  numeric(15,4) DEFAULT 0,
  vlr_desconto_faixa5  numeric(15,4) DEFAULT 0,
  vlr_desconto_faixa6  numeric(15,4) DEFAULT 0,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento)
);

-- Packaging of a product (its weight per shipped unit).
CREATE TABLE IF NOT EXISTS korva_ven.embalagem (
  id_embalagem numeric PRIMARY KEY,
  descricao    varchar(60),
  peso         numeric(15,3)
);

CREATE TABLE IF NOT EXISTS korva_ven.tipo_operacao_transp (
  id_tipo_operacao_transp    numeric PRIMARY KEY,
  codigo_integracao_reduvizo varchar(20),
  descricao                  varchar(100)
);

-- Import layouts: records and their fixed-position fields.
CREATE TABLE IF NOT EXISTS korva_ven.layout_imp_registro (
  id_layout_imp_registro numeric PRIMARY KEY,
  id_layout_integracao   numeric NOT NULL,
  descricao              varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_ven.layout_imp_campo (
  id_layout_imp_campo    numeric PRIMARY KEY,
  id_layout_imp_registro numeric NOT NULL REFERENCES korva_ven.layout_imp_registro ON DELETE CASCADE,
  nome                   varchar(60) NOT NULL,
  posicao_inicial        numeric(5) NOT NULL CHECK (posicao_inicial >= 1),
  tamanho                numeric(5) NOT NULL CHECK (tamanho >= 1)
);

CREATE TABLE IF NOT EXISTS korva_ven.parametro_exportacao (
  codigo_empresa                numeric PRIMARY KEY,
  mascara_certificado_sanitario varchar(60),
  mascara_numero_container      varchar(60)
);

-- The default crew of a vehicle, offered when a load list takes it.
CREATE TABLE IF NOT EXISTS korva_ven.parametro_equipamento (
  codigo_equipamento numeric PRIMARY KEY,
  codigo_motorista   numeric,
  codigo_entregador  numeric
);

-- Freight calculations of carriers: the per-delivery fee beyond a number of
-- deliveries, the destination price items (a sector, or any sector when
-- none) and their price per fleet type.
CREATE TABLE IF NOT EXISTS korva_ven.calculo_frete (
  id_calculo_frete   numeric PRIMARY KEY,
  descricao          varchar(100),
  quantidade_entrega numeric,
  valor_entrega      numeric(15,2)
);

CREATE TABLE IF NOT EXISTS korva_ven.preco_frete_destino_item (
  id_preco_frete_destino_item numeric PRIMARY KEY,
  id_calculo_frete            numeric NOT NULL REFERENCES korva_ven.calculo_frete,
  id_setor_entrega            numeric REFERENCES korva_ven.setor_entrega,
  tipo_valor                  varchar(2)
);

CREATE TABLE IF NOT EXISTS korva_ven.preco_frete_destino_frota (
  id_preco_frete_destino_frota numeric PRIMARY KEY,
  id_preco_frete_destino_item  numeric NOT NULL REFERENCES korva_ven.preco_frete_destino_item,
  codigo_tipo                  numeric NOT NULL,
  valor                        numeric(15,4)
);

-- EAN codes of a company's products ('P', by product code) and materials ('M').
CREATE TABLE IF NOT EXISTS korva_ven.produto_ean (
  id_produto_ean numeric PRIMARY KEY,
  codigo_empresa      numeric,
  natureza            varchar(1),
  codigo_produto      varchar(20),
  codigo_ean          varchar(20),
  padrao_codigo_barra varchar(5)
);

-- Distance bands of a destination price, with their bonuses.
CREATE TABLE IF NOT EXISTS korva_ven.preco_frete_faixa_km (
  id_preco_frete_faixa_km numeric PRIMARY KEY,
  id_preco_frete_destino_item numeric,
  faixa_km_inicial            numeric(15,2),
  faixa_km_final              numeric(15,2),
  fator                       numeric(15,4),
  tipo                        varchar(1),
  valor_bonus_km              numeric(15,4),
  valor_bonus_km_peso         numeric(15,4),
  peso_maximo                 numeric(15,3)
);

-- Weight bands of a fleet type's price.
CREATE TABLE IF NOT EXISTS korva_ven.preco_frete_faixa_kg (
  id_preco_frete_faixa_kg numeric PRIMARY KEY,
  id_preco_frete_destino_frota numeric,
  peso_inicial                 numeric(15,3),
  peso_final                   numeric(15,3),
  valor                        numeric(15,4)
);

-- Components of a composite product, QUANTIDADE per unit.
CREATE TABLE IF NOT EXISTS korva_ven.composicao (
  sequencial_produto       numeric NOT NULL,
  sequencial_produto_filho numeric NOT NULL,
  quantidade               numeric(15,3) NOT NULL DEFAULT 1,
  PRIMARY KEY (sequencial_produto, sequencial_produto_filho)
);

-- Substitute products of a product (PRODUTO_SUBSTITUIDO ships in its place).
CREATE TABLE IF NOT EXISTS korva_ven.grupo_produto (
  id_grupo_produto    numeric PRIMARY KEY,
  sequencial_produto  numeric NOT NULL,
  produto_substituido numeric NOT NULL
);

-- The boleto and duplicate prints of billing: the price tables whose index
-- asks for a base date, and the company's choice of the page printer for
-- the boletos of its invoiced documents.
CREATE TABLE IF NOT EXISTS korva_ven.tabela_preco (
  sequencial_tabela_preco numeric PRIMARY KEY,
  descricao               varchar(100),
  codigo_indice           numeric,
  numero_tabela            numeric,
  tipo_preco               varchar(1),
  tipo_qtde_negociada      varchar(1),
  variacao_unidade_vendida numeric(1) DEFAULT 0,
  id_tipo_tabela numeric,
  codigo_empresa numeric,
  -- Which price tables and payment conditions an order may use: the tables of
  -- a representative and of a customer, the situation history of a table and
  -- the conditions of a table priced by condition.
  -- The price kinds are two letters: "CA", "CO", "UN".
  cancelado numeric(1) DEFAULT 0,
  -- A price table may take its floor from a base table.
  sequencial_tabela_base numeric REFERENCES korva_ven.tabela_preco
);

-- The container product of an order item exported: its drawback and export registration.
CREATE TABLE IF NOT EXISTS korva_ven.item_pedido_container (
  sequencial_item_pedido numeric PRIMARY KEY,
  numero_drawnback       varchar(11),
  registro_exportacao    varchar(12)
);

CREATE TABLE IF NOT EXISTS korva_ven.pedido_transacao_cartao (
  id_pedido_transacao_cartao numeric PRIMARY KEY,
  sequencial_pedido  numeric NOT NULL,
  data_transacao     timestamp(0) without time zone,
  bandeira           varchar(30),
  codigo_autorizacao varchar(20),
  -- the amount paid by this card; empty: the document's total, shared with
  -- the other card rows of the document
  valor              numeric(15,2)
);

-- The orders a return occurrence holds.
CREATE TABLE IF NOT EXISTS korva_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item numeric PRIMARY KEY,
  id_boletim_ocorrencia_dev      numeric,
  sequencial_pedido              numeric,
  -- A report item: the returned product (or the order line it came from),
  -- what came back and the customer it goes to when invoiced again (empty:
  -- whoever the re-invoicing order is for).
  sequencial_produto            numeric,
  sequencial_item_pedido        numeric,
  quantidade                    numeric(15,3),
  peso                          numeric(15,3),
  valor_unitario                numeric(15,4),
  codigo_unidade_medida         varchar(3),
  cliente_destino_refaturamento numeric
);

-- Export invoices of a container.
CREATE TABLE IF NOT EXISTS korva_ven.invoice (
  id_invoice     numeric PRIMARY KEY,
  numero_invoice varchar(30),
  id_ordem_venda numeric
);

-- ---- Invoices printed under their stored number (Zelmur forms) ----
-- The printer port of each billing type; a port name maps to a printer
-- through the installation settings.
CREATE TABLE IF NOT EXISTS korva_ven.tipo_faturamento (
  id_tipo_faturamento numeric PRIMARY KEY,
  descricao           varchar(60),
  porta_impressora    varchar(30)
);

-- Export sales: the sales order's currency, its invoices (commercial
-- invoices of the export), their containers at the exchange rate and the
-- products loaded in them.
CREATE TABLE IF NOT EXISTS korva_ven.ordem_venda (
  id_ordem_venda numeric PRIMARY KEY,
  codigo_moeda   numeric REFERENCES korva_fin.indice,
  descricao varchar(100),
  numero_referencia_frigorifico varchar(30),
  valor_adiantamento            numeric(15,2),
  id_navio                      numeric,
  id_incoterms                  numeric
);

CREATE TABLE IF NOT EXISTS korva_ven.container_produto (
  id_container_produto numeric PRIMARY KEY,
  id_container         numeric NOT NULL REFERENCES korva_ven.container,
  sequencial_produto   numeric
);

-- Sales teams and the users who type their orders.
CREATE TABLE IF NOT EXISTS korva_ven.equipe_venda (
  id_equipe_venda     numeric PRIMARY KEY,
  codigo_equipe_venda numeric NOT NULL UNIQUE,
  descricao           varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_ven.equipe_venda_usuario (
  id_equipe_venda         numeric NOT NULL REFERENCES korva_ven.equipe_venda,
  username                varchar(30) NOT NULL,
  visualiza_pedido_equipe numeric(1) DEFAULT 0,
  PRIMARY KEY (id_equipe_venda, username)
);

CREATE TABLE IF NOT EXISTS korva_ven.secao_comercial (
  id_secao_comercial numeric PRIMARY KEY,
  descricao          varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_ven.porto (
  sequencial_porto numeric PRIMARY KEY,
  descricao        varchar(60),
  uf varchar(2)
);

-- Chain distribution of a platform order among its end customers.
CREATE TABLE IF NOT EXISTS korva_ven.item_distribuicao_pedido (
  id_item_distribuicao_pedido numeric PRIMARY KEY,
  sequencial_pedido           numeric NOT NULL,
  sequencial_item_pedido      numeric,
  codigo_cliente              numeric,
  quantidade                  numeric(15,3),
  id_distribuicao_pedido numeric
);

-- Price history of an order line; LIBERACAO = 1 marks a released price.
CREATE TABLE IF NOT EXISTS korva_ven.item_pedido_log (
  id_item_pedido_log     numeric PRIMARY KEY,
  sequencial_item_pedido numeric NOT NULL,
  liberacao              numeric(1) DEFAULT 0,
  valor_unitario         numeric(15,4),
  usuario                varchar(30),
  data                   timestamp(0) without time zone
);

-- Days after which an agent's pending orders are cancelled, against the company's.
CREATE TABLE IF NOT EXISTS korva_ven.parametros_excecao_agente_can (
  codigo_empresa       numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  dias_cancelamento    numeric,
  PRIMARY KEY (codigo_empresa, codigo_representante)
);

-- Who may ask for a customer's credit analysis, by company.
CREATE TABLE IF NOT EXISTS korva_ven.permissao_analise_credito (
  codigo_empresa   numeric NOT NULL,
  usuario          varchar(30) NOT NULL,
  solicitar_credito numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_empresa, usuario)
);

CREATE TABLE IF NOT EXISTS korva_ven.linha_representante (
  sequencial_linha     numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  desconto             numeric(7,4) DEFAULT 0,
  PRIMARY KEY (codigo_representante, sequencial_linha)
);

CREATE TABLE IF NOT EXISTS korva_ven.tipo_tabela (
  id_tipo_tabela          numeric PRIMARY KEY,
  descricao               varchar(60),
  permitir_alterar_preco  numeric(1) DEFAULT 1
);

-- FIFO sales campaigns: a product sold at the campaign's price.
CREATE TABLE IF NOT EXISTS korva_ven.campanha_fifo (
  id_campanha_fifo   numeric PRIMARY KEY,
  descricao          varchar(100),
  sequencial_produto numeric,
  preco              numeric(15,4),
  data_inicial       timestamp(0) without time zone,
  data_final         timestamp(0) without time zone,
  -- FIFO campaigns: a company's, in force between two days, for some
  -- products, agents and price tables.
  codigo_empresa        numeric,
  id_faixa_fifo         numeric,
  data_vigencia_inicial timestamp(0) without time zone,
  data_vigencia_final   timestamp(0) without time zone
);

CREATE TABLE IF NOT EXISTS korva_ven.ordem_venda_item (
  id_ordem_venda_item numeric PRIMARY KEY,
  id_ordem_venda      numeric NOT NULL REFERENCES korva_ven.ordem_venda,
  sequencial_produto  numeric NOT NULL,
  quantidade          numeric(15,3)
);

-- Orders made by grouping platform orders; their lines point to it.
CREATE TABLE IF NOT EXISTS korva_ven.distribuicao_pedido (
  id_distribuicao_pedido numeric PRIMARY KEY,
  sequencial_pedido      numeric
);

-- Users who may change a line's shipping mode where the company locks it.
CREATE TABLE IF NOT EXISTS korva_ven.usuario_forma_expedicao (
  codigo_empresa numeric NOT NULL,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

CREATE TABLE IF NOT EXISTS korva_ven.tabela_preco_representante (
  sequencial_tabela_preco numeric NOT NULL REFERENCES korva_ven.tabela_preco,
  codigo_representante    numeric NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, codigo_representante)
);

-- The latest occurrence is the table's situation ('B' blocked).
CREATE TABLE IF NOT EXISTS korva_ven.ocorrencia_tabela_preco (
  sequencial_tabela_preco numeric NOT NULL REFERENCES korva_ven.tabela_preco,
  data                    timestamp NOT NULL,
  situacao                varchar(1) NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, data)
);

CREATE TABLE IF NOT EXISTS korva_ven.tabela_preco_condicao (
  sequencial_tabela_preco       numeric NOT NULL REFERENCES korva_ven.tabela_preco,
  sequencial_condicao_pagamento numeric NOT NULL REFERENCES korva_ven.condicao_pagamento,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_condicao_pagamento),
  -- Surcharge, rounding and discount limit of a table's condition.
  acrescimo       numeric(7,4) DEFAULT 0,
  precisao        numeric(2) DEFAULT 2,
  limite_desconto numeric(7,4) DEFAULT 0
);

-- Why an order was cancelled; reason 1 is the system's own (never offered).
CREATE TABLE IF NOT EXISTS korva_ven.motivo_cancelamento (
  sequencial_motivo_cancelamento numeric PRIMARY KEY,
  descricao                      varchar(100) NOT NULL
);

-- Sectors to which a return's occurrence is charged.
CREATE TABLE IF NOT EXISTS korva_ven.setor_ocorrencia_devolucao (
  id_setor_ocorrencia_devolucao numeric PRIMARY KEY,
  descricao                     varchar(100) NOT NULL
);

-- ---- Expedition files and carrier e-mails of a load list's send ----
-- A customer's expedition layout: its file type letter (FORMATO), active,
-- and whether it is an expedition layout (EXPEDICAO 1).
CREATE TABLE IF NOT EXISTS korva_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec numeric PRIMARY KEY,
  descricao                 varchar(100),
  formato                   varchar(1),
  ativo                     numeric(1) DEFAULT 1,
  expedicao                 numeric(1) DEFAULT 1
);

-- The layout's fields in their order; FORMATO is the field's format string.
CREATE TABLE IF NOT EXISTS korva_ven.layout_exp_rec_campos (
  id_layout_exp_rec_campos  numeric PRIMARY KEY,
  id_layout_arquivo_exp_rec numeric NOT NULL REFERENCES korva_ven.layout_arquivo_exp_rec,
  campo                     varchar(60) NOT NULL,
  formato                   varchar(100),
  ordem                     numeric NOT NULL
);

-- Stock allocated for sale per day, product and region or sales team.
CREATE TABLE IF NOT EXISTS korva_ven.disponibilidade_venda (
  id_disponibilidade_venda numeric PRIMARY KEY,
  codigo_empresa           numeric NOT NULL,
  data                     timestamp(0) without time zone NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_ven.disponibilidade_produto (
  id_disponibilidade_produto numeric PRIMARY KEY,
  id_disponibilidade_venda   numeric NOT NULL REFERENCES korva_ven.disponibilidade_venda,
  sequencial_produto         numeric NOT NULL REFERENCES korva_ven.produto
);

CREATE TABLE IF NOT EXISTS korva_ven.disponibilidade_regiao (
  id_disponibilidade_produto numeric NOT NULL REFERENCES korva_ven.disponibilidade_produto,
  sequencial_regiao_venda    numeric NOT NULL REFERENCES korva_fin.regiao_venda,
  quantidade_inicial         numeric(15,3),
  quantidade_realocada       numeric(15,3),
  vendido                    numeric(15,3),
  PRIMARY KEY (id_disponibilidade_produto, sequencial_regiao_venda)
);

-- Whose entities a user may pick: the entity types of the user's setup.
CREATE TABLE IF NOT EXISTS korva_ven.setup_entidade (
  id_setup_entidade numeric PRIMARY KEY,
  username          varchar(30) NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_ven.item_setup_entidade (
  id_setup_entidade numeric NOT NULL REFERENCES korva_ven.setup_entidade,
  id_tipo_entidade  numeric NOT NULL,
  PRIMARY KEY (id_setup_entidade, id_tipo_entidade)
);

CREATE TABLE IF NOT EXISTS korva_ven.relacionamento_entidade (
  id_entidade      numeric NOT NULL REFERENCES korva_ven.entidade,
  id_tipo_entidade numeric NOT NULL,
  PRIMARY KEY (id_entidade, id_tipo_entidade)
);

CREATE TABLE IF NOT EXISTS korva_ven.viagem_transportadora (
  id_viagem_transportadora numeric PRIMARY KEY,
  codigo_empresa           numeric,
  data                     timestamp without time zone,
  placa_veiculo            varchar(10),
  codigo_motorista         numeric
);

-- The CFOP of a freight by the sender's and the recipient's state.
CREATE TABLE IF NOT EXISTS korva_ven.natureza_operacao_frete (
  uf_remetente             varchar(2) NOT NULL,
  uf_destinatario          varchar(2) NOT NULL,
  codigo_natureza_operacao numeric,
  PRIMARY KEY (uf_remetente, uf_destinatario)
);

CREATE TABLE IF NOT EXISTS korva_ven.tipo_conservacao (
  id_tipo_conservacao numeric PRIMARY KEY,
  descricao           varchar(30)
);

-- The export sales order's ship, incoterms, the plant's reference and the
-- advance the buyer paid (the printed invoice shows the net amount).
CREATE TABLE IF NOT EXISTS korva_ven.navio (
  id_navio  numeric PRIMARY KEY,
  nome      varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_ven.incoterms (
  id_incoterms numeric PRIMARY KEY,
  codigo       varchar(3) NOT NULL,
  descricao    varchar(60)
);

-- Discount bands: "V" bounds a value in currency, any other kind a percentage.
CREATE TABLE IF NOT EXISTS korva_ven.faixa_liberacao_preco (
  id_faixa_liberacao_preco numeric PRIMARY KEY,
  percentual_minimo        numeric(15,4) NOT NULL,
  percentual_maximo        numeric(15,4) NOT NULL,
  tipo_faixa               varchar(1) NOT NULL DEFAULT 'P'
);

CREATE TABLE IF NOT EXISTS korva_ven.faixa_liberacao_preco_user (
  id_faixa_liberacao_preco numeric NOT NULL REFERENCES korva_ven.faixa_liberacao_preco,
  usuario                  varchar(30) NOT NULL,
  PRIMARY KEY (id_faixa_liberacao_preco, usuario)
);

CREATE TABLE IF NOT EXISTS korva_ven.v_propriedade_rural (
  id_propriedade_rural numeric PRIMARY KEY,
  descricao            varchar(100),
  cep                  varchar(9),
  codigo_cidade        numeric,
  -- A producer's rural properties: whose they are and how the search names them.
  id_entidade        numeric,
  inscricao_produtor varchar(20),
  endereco           varchar(100)
);

-- The agents of a sales team.
CREATE TABLE IF NOT EXISTS korva_ven.equipe_venda_membro (
  id_equipe_venda      numeric NOT NULL REFERENCES korva_ven.equipe_venda,
  codigo_representante numeric NOT NULL,
  PRIMARY KEY (id_equipe_venda, codigo_representante)
);

CREATE TABLE IF NOT EXISTS korva_ven.condicao_desconto (
  id_condicao_desconto          numeric PRIMARY KEY,
  codigo_empresa                numeric,
  codigo_cliente                numeric,
  codigo_representante          numeric,
  sequencial_especie_cobranca   numeric,
  sequencial_condicao_pagamento numeric,
  id_secao_comercial            numeric,
  desconto_financeiro           numeric(7,4),
  desconto_instrucao            numeric(7,4),
  desconto_financeiro_acrescido numeric(7,4),
  desconto_instrucao_acrescido  numeric(7,4),
  incluir_rede                  numeric(1) DEFAULT 0,
  -- ---- An order's discounts: the agent's rights, the customer's, the conditions, Suframa ----
  desconto_promocional     numeric(7,4),
  desconto_promocional_ate numeric(7,4),
  desconto_especial        numeric(7,4),
  desconto_especial_ate    numeric(7,4),
  desconto_financeiro_ate  numeric(7,4)
);

-- The commercial sections a customer buys in.
CREATE TABLE IF NOT EXISTS korva_ven.secao_comercial_cliente (
  codigo_cliente     numeric NOT NULL,
  id_secao_comercial numeric NOT NULL REFERENCES korva_ven.secao_comercial,
  PRIMARY KEY (codigo_cliente, id_secao_comercial),
  -- A customer's commercial section brings its own price table.
  sequencial_tabela_preco numeric REFERENCES korva_ven.tabela_preco
);

-- Picking occurrences of a pallet; one without DATA_ESTORNO is in force.
CREATE TABLE IF NOT EXISTS korva_ven.lote_separacao_ocorrencia (
  id_lote_separacao_ocorrencia numeric PRIMARY KEY,
  id_pallet                    numeric NOT NULL,
  data_ocorrencia              timestamp(0) without time zone,
  data_estorno                 timestamp(0) without time zone
);

CREATE TABLE IF NOT EXISTS korva_ven.campanha_fifo_item (
  id_campanha_fifo   numeric NOT NULL REFERENCES korva_ven.campanha_fifo ON DELETE CASCADE,
  sequencial_produto numeric NOT NULL REFERENCES korva_ven.produto,
  PRIMARY KEY (id_campanha_fifo, sequencial_produto)
);

CREATE TABLE IF NOT EXISTS korva_ven.campanha_fifo_representante (
  id_campanha_fifo     numeric NOT NULL REFERENCES korva_ven.campanha_fifo ON DELETE CASCADE,
  codigo_representante numeric NOT NULL,
  PRIMARY KEY (id_campanha_fifo, codigo_representante)
);

CREATE TABLE IF NOT EXISTS korva_ven.campanha_fifo_tabela_preco (
  id_campanha_fifo        numeric NOT NULL REFERENCES korva_ven.campanha_fifo ON DELETE CASCADE,
  sequencial_tabela_preco numeric NOT NULL,
  PRIMARY KEY (id_campanha_fifo, sequencial_tabela_preco)
);

-- The checkout's response codes and what they mean (the acquirer's table,
-- kept by the registry staff outside the module).
CREATE TABLE IF NOT EXISTS korva_ven.motivo_autorizacao_pagamento (
  codigo_resposta varchar(10) PRIMARY KEY,
  significado     varchar(1000)
);

-- Entity types (5: cattle farmer) an entity is related to.
CREATE TABLE IF NOT EXISTS korva_ven.tipo_entidade (
  id_tipo_entidade     numeric PRIMARY KEY,
  codigo_tipo_entidade numeric NOT NULL UNIQUE,
  descricao            varchar(60)
);
