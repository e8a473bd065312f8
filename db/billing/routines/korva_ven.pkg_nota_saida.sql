-- korva_ven.pkg_nota_saida__data_faturamento(empresa): the company's invoicing date, the server's day.
CREATE FUNCTION korva_ven.pkg_nota_saida__data_faturamento(p_codigo_empresa numeric) RETURNS timestamp(0) without time zone
LANGUAGE sql STABLE AS $$
  SELECT date_trunc('day', korva.sysdate())::timestamp(0)
$$;

-- korva_ven.pkg_nota_saida__romaneio_do_usuario(romaneio): refuses a load list of no company of the user's (the
-- owner routines of the run write only onto the user's own).
CREATE FUNCTION korva_ven.pkg_nota_saida__romaneio_do_usuario(p_sequencial_romaneio numeric) RETURNS void
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_ven.romaneio r
                  WHERE r.sequencial_romaneio = p_sequencial_romaneio
                    AND korva.permissao_empresa(r.codigo_empresa) = 1) THEN
    RAISE EXCEPTION 'Romaneio % não encontrado.', coalesce(trim_scale(p_sequencial_romaneio)::text, '')
      USING ERRCODE = 'P0001';
  END IF;
END $$;

-- korva_ven.pkg_nota_saida__nova_nota(...): one outbound invoice (ORIGEM 'A', SITUACAO 'G') numbered in the species and series, with the order's rural property and its NF-e row in typing; answers its key. Helper of the routines below; an owner routine (users add no invoice of the run's by hand), only for an order of that company on that load list, in a company of the user's.
CREATE FUNCTION korva_ven.pkg_nota_saida__nova_nota(
  p_codigo_empresa numeric, p_sequencial_pedido numeric, p_sequencial_romaneio numeric, p_codigo_cliente numeric,
  p_sequencial_categoria_pedido numeric, p_sequencial_condicao_pagamento numeric, p_data timestamp without time zone,
  p_id_distribuicao_marchant numeric DEFAULT NULL)
RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_nota numeric;
  v_nf numeric;
  v_especie varchar;
  v_serie varchar;
  v_modelo numeric;
  v_numero numeric;
BEGIN
  IF korva.permissao_empresa(p_codigo_empresa) <> 1 OR NOT EXISTS (
       SELECT 1 FROM korva_ven.pedido pe
        WHERE pe.sequencial_pedido = p_sequencial_pedido AND pe.codigo_empresa = p_codigo_empresa
          AND pe.sequencial_romaneio = p_sequencial_romaneio) THEN
    RAISE EXCEPTION 'O pedido % não está no romaneio %.', coalesce(trim_scale(p_sequencial_pedido)::text, ''),
      coalesce(trim_scale(p_sequencial_romaneio)::text, '') USING ERRCODE = 'P0001';
  END IF;
  v_nota := nextval('korva_mat.sq_nota_saida');
  v_nf := nextval('korva_nfe.sq_nota_fiscal');
  SELECT c.especie, c.serie, c.codigo_modelo_documento INTO v_especie, v_serie, v_modelo
    FROM korva_ven.categoria_pedido c
   WHERE c.sequencial_categoria_pedido = p_sequencial_categoria_pedido;
  v_numero := korva_mat.proximo_numero_nota_saida(p_codigo_empresa, v_especie, v_serie);
  INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, data_criacao, usuario_criacao)
  VALUES (v_nf, 'D', 1, p_codigo_empresa, korva.sysdate(), upper(session_user));
  INSERT INTO korva_mat.nota_saida
         (sequencial_nota_saida, id_nota_fiscal, nota_saida, numero_nota, codigo_empresa, sequencial_pedido,
          sequencial_romaneio, origem, situacao, especie, serie, codigo_modelo_documento, codigo_cliente,
          sequencial_transportadora, sequencial_categoria_pedido, sequencial_condicao_pagamento,
          data_emissao, data_saida, id_distribuicao_marchant, id_propriedade_rural)
  SELECT v_nota, v_nf, v_numero, v_numero, p_codigo_empresa, p_sequencial_pedido,
         p_sequencial_romaneio, 'A', 'G', v_especie, v_serie, v_modelo, p_codigo_cliente,
         r.sequencial_transportadora, p_sequencial_categoria_pedido, p_sequencial_condicao_pagamento,
         p_data, p_data, p_id_distribuicao_marchant,
         -- the order's rural property is its own customer's: a distribution's end customer has none of it
         CASE WHEN p_id_distribuicao_marchant IS NULL THEN pe.id_propriedade_rural END
    FROM (SELECT 1) um
    LEFT JOIN korva_ven.romaneio r ON r.sequencial_romaneio = p_sequencial_romaneio
    LEFT JOIN korva_ven.pedido pe ON pe.sequencial_pedido = p_sequencial_pedido;
  RETURN v_nota;
END $$;

-- korva_ven.pkg_nota_saida__totaliza_nota(nota): the invoice's totals, IPI and weights from its items (the IPI and the ICMS-ST on top of the products, as the NF-e's total).
CREATE FUNCTION korva_ven.pkg_nota_saida__totaliza_nota(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_total numeric;
BEGIN
  UPDATE korva_mat.nota_saida n
     SET total_produtos = t.total, valor_ipi = t.ipi, valor_total = t.total + t.ipi + t.st, peso_liquido = t.liquido,
         peso_bruto = t.bruto
    FROM (SELECT coalesce(sum(i.valor_total), 0) total, coalesce(sum(i.valor_ipi), 0) ipi,
                 coalesce(sum(i.valor_icms_st), 0) st,
                 coalesce(sum(i.peso_liquido), 0) liquido, coalesce(sum(i.peso_bruto), 0) bruto
            FROM korva_mat.item_saida_produto i
           WHERE i.sequencial_nota_saida = p_sequencial_nota_saida) t
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
  RETURNING n.valor_total INTO v_total;
  RETURN v_total;
END $$;

-- korva_ven.pkg_nota_saida__tributa_itens(nota): the taxes of the run's items (korva_mat.item_saida_produto) from the rules the schema holds, each amount rounded once to the cent:
-- ICMS by the ICMS rule of the product's group, the invoice's category and the customer's region (the item's own situation, rate and reduction first; no rule: situation 040 untaxed), on the item's value (BASE_CALCULO) less the reduction; for a Simples Nacional issuer (the NF-e parameters' regime 1) only situation 90 charges its own ICMS;
-- ICMS-ST where the rule's situation substitutes (10, 30, 70, 90 with SUBSTITUICAO_TRIBUTARIA 1) and the rule has an internal rate: the base the value plus the rule's margin, less its substitution reduction and its proportional annulment, the tax at the internal rate less the own operation's ICMS; otherwise no ST (0);
-- PIS and COFINS: no outbound rule exists, so 004 (single-phase, paid in advance) for a product with SUBSTITUICAO_PIS_COFINS 1 and 007 (exempt) otherwise, with no base, rate or value.
-- The IPI is the run's own (the fiscal classification's rate), its rate also the NF-e's. Commits nothing.
-- In PL/pgSQL, whose plan the connection keeps: the run calls it for every invoice.
CREATE FUNCTION korva_ven.pkg_nota_saida__tributa_itens(p_sequencial_nota_saida numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE korva_mat.item_saida_produto i
     SET situacao_tributaria_icms = x.cst3,
         base_calculo = CASE WHEN x.tributa THEN x.liquido END,
         modalidade_bc = CASE WHEN x.tributa THEN coalesce(i.modalidade_bc, 3) END,
         base_icms = CASE WHEN x.tributa THEN x.base END,
         aliquota_icms_nfe = CASE WHEN x.tributa THEN x.aliquota END,
         valor_icms_nfe = CASE WHEN x.tributa THEN x.proprio END,
         modalidade_bc_st = CASE WHEN x.st THEN 4 END,
         reducao_bc_st = CASE WHEN x.st THEN x.reducao_st END,
         base_icms_st = CASE WHEN x.st THEN x.base_st ELSE 0 END,
         aliquota_icms_st = CASE WHEN x.st THEN x.interno ELSE 0 END,
         valor_icms_st = CASE WHEN x.st THEN greatest(pg_catalog.round(x.base_st * x.interno / 100, 2) - x.proprio, 0)
                              ELSE 0 END,
         situacao_tributaria_pis = x.cst_pis, base_pis = 0, aliquota_pis = 0, valor_pis_nfe = 0,
         situacao_tributaria_cofins = x.cst_pis, base_cofins = 0, aliquota_cofins = 0, valor_cofins_nfe = 0,
         aliquota_ipi_nfe = CASE WHEN nullif(trim(i.situacao_tributaria_ipi), '') IS NOT NULL THEN i.aliquota_ipi END
    FROM (SELECT y.*,
                 pg_catalog.round(y.base * y.aliquota / 100, 2) proprio,
                 pg_catalog.round(y.liquido * (1 + y.margem / 100) * (1 - y.reducao_st / 100)
                                  * (1 - y.anulacao / 100), 2) base_st
            FROM (SELECT r.id, r.cst3, r.aliquota, r.liquido, r.cst_pis,
                         CASE WHEN r.simples THEN substr(r.cst3, 2, 2) = '90'
                              ELSE substr(r.cst3, 2, 2) IN ('00', '10', '20', '51', '70', '90') END tributa,
                         pg_catalog.round(r.liquido * (1 - r.reducao / 100), 2) base,
                         substr(r.cst3, 2, 2) IN ('10', '30', '70', '90') AND coalesce(r.substitui, 0) = 1
                           AND coalesce(r.interno, 0) > 0 st,
                         coalesce(r.margem, 0) margem, coalesce(r.reducao_st, 0) reducao_st,
                         coalesce(r.anulacao, 0) anulacao, r.interno
                    FROM (SELECT s.sequencial_item_saida_produto id,
                                 lpad(coalesce(nullif(trim(s.situacao_tributaria_icms), ''),
                                               nullif(trim(g.codigo_situacao_tributaria), ''), '040'), 3, '0') cst3,
                                 coalesce(s.aliquota_icms, g.aliquota_icms, 0) aliquota,
                                 coalesce(s.aliquota_reducao, g.reducao, 0) reducao,
                                 coalesce(s.valor_total,
                                          pg_catalog.round(coalesce(s.quantidade, 0) * coalesce(s.valor_unitario, 0)
                                                           * (1 - coalesce(s.desconto, 0) / 100), 2)) liquido,
                                 coalesce(pa.regime_tributario, 3) = 1 simples,
                                 g.margem_lucro margem, g.reducao_substituicao reducao_st,
                                 g.anulacao_proporcional anulacao, g.icms_interno interno,
                                 (SELECT st.substituicao_tributaria FROM korva_fis.situacao_tributaria st
                                   WHERE st.codigo_situacao_tributaria =
                                         lpad(coalesce(nullif(trim(s.situacao_tributaria_icms), ''),
                                                       nullif(trim(g.codigo_situacao_tributaria), ''), '040'), 3, '0'))
                                   substitui,
                                 CASE WHEN coalesce(pr.substituicao_pis_cofins, 0) = 1 THEN '004' ELSE '007' END cst_pis
                            FROM korva_mat.item_saida_produto s
                            JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = s.sequencial_nota_saida
                            LEFT JOIN korva_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
                            LEFT JOIN korva_nfe.parametros pa ON pa.codigo_empresa = n.codigo_empresa
                            LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = s.sequencial_produto
                            LEFT JOIN LATERAL (
                                 SELECT ig.* FROM korva_ven.item_grupo_icms ig
                                   JOIN korva_mat.estado est ON est.codigo_regiao_uf = ig.destino
                                  WHERE ig.sequencial_grupo_icms = pr.sequencial_grupo_icms
                                    AND ig.sequencial_categoria_pedido = n.sequencial_categoria_pedido
                                    AND est.uf = cli.uf
                                  ORDER BY ig.id_item_grupo_icms
                                  LIMIT 1) g ON true
                           WHERE s.sequencial_nota_saida = p_sequencial_nota_saida) r) y) x
   WHERE i.sequencial_item_saida_produto = x.id;
END $$;

-- korva_ven.pkg_nota_saida__gera_titulos(...): the invoice's receivable titles by the payment condition (one at the date without one), each due at the date plus its own instalment's days (as the order's due dates and the duplicates read them), numbered base + "-" + instalment, each the value's share cut at the cent and the last the rest, of the invoice's company in its currency, of the order's agent (or the one given) and collection species (or the one given), at the species' bank (so the run's boleto step finds them), with the species' title species and commitment, origin 'F'; a bank-collection species ('CO') gives the fine and the daily interest as the title screens give them (by CALCULO_MULTA and CALCULO_MORA; the fine's rate in MULTA and, with METODO_C, its amount in VALOR_MULTA), any other none. With a supplier, a payable title of the same value and due date per instalment, numbered "MC" + base + "-" + instalment.
CREATE FUNCTION korva_ven.pkg_nota_saida__gera_titulos(
  p_sequencial_nota_saida numeric, p_sequencial_pedido numeric, p_sequencial_condicao_pagamento numeric,
  p_data timestamp without time zone, p_numero_base varchar, p_fornecedor numeric DEFAULT NULL,
  p_especie numeric DEFAULT NULL, p_representante numeric DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  n record;
  pc record;
  cfg record;
  v_parcelas integer;
  v_resto numeric;
  v_valor numeric;
  v_titulo numeric;
BEGIN
  SELECT * INTO n FROM korva_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  IF coalesce(n.valor_total, 0) <= 0 THEN
    RETURN;
  END IF;
  SELECT count(*) INTO v_parcelas
    FROM korva_ven.parcela_condicao WHERE sequencial_condicao_pagamento = p_sequencial_condicao_pagamento;
  v_resto := n.valor_total;
  SELECT upper(c.calculo_multa) calculo_multa, upper(c.calculo_mora) calculo_mora, c.moeda_nacional INTO cfg
    FROM (SELECT 1) um LEFT JOIN LATERAL (SELECT * FROM korva.config_korva LIMIT 1) c ON true;
  FOR pc IN SELECT row_number() OVER (ORDER BY numero_parcela) parcela,
                   quantidade_dias dias
              FROM korva_ven.parcela_condicao
             WHERE sequencial_condicao_pagamento = p_sequencial_condicao_pagamento
            UNION ALL
            SELECT 1, 0 WHERE v_parcelas = 0
            ORDER BY 1
  LOOP
    -- Each part the whole's share cut at the cent, the last the rest: the
    -- parts add up to the whole and the rest is never negative.
    v_valor := CASE WHEN pc.parcela = greatest(v_parcelas, 1) THEN v_resto
                    ELSE pg_catalog.trunc(n.valor_total / v_parcelas, 2) END;
    v_resto := v_resto - v_valor;
    v_titulo := nextval('korva_fin.sq_titulo_receber');
    INSERT INTO korva_fin.titulo_receber
           (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
            id_especie_cobranca, codigo_banco, sequencial_especie_titulo, codigo_especie, codigo_empenho,
            codigo_indice, origem, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
            multa, valor_multa, mora_diaria, valor_icmsst_antecipado)
    SELECT v_titulo, n.codigo_empresa, n.codigo_empresa, n.codigo_cliente,
           coalesce(p_representante, p.codigo_representante),
           coalesce(p_especie, p.id_especie_cobranca), e.codigo_banco, e.sequencial_especie_titulo, et.codigo_especie,
           e.codigo_empenho,
           coalesce(emp.codigo_indice, cfg.moeda_nacional), 'F', concat(p_numero_base, '-', pc.parcela), p_data,
           p_data + pc.dias * interval '1 day', p_data + pc.dias * interval '1 day', v_valor,
           -- The rate in MULTA; with METODO_C the amount in VALOR_MULTA, its own column.
           CASE WHEN e.tipo <> 'CO' THEN 0 ELSE coalesce(e.multa, 0) END,
           CASE WHEN e.tipo = 'CO' AND cfg.calculo_multa = 'METODO_C'
                THEN pg_catalog.round(v_valor * coalesce(e.multa, 0) / 100, 2) END,
           CASE WHEN e.tipo <> 'CO' THEN 0
                WHEN cfg.calculo_mora = 'METODO_C' THEN coalesce(e.percentual_mora_diaria, 0)
                ELSE pg_catalog.round(v_valor * coalesce(e.percentual_mora_diaria, 0) / 100, 4) END,
           0
      FROM (SELECT 1) um
      LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = p_sequencial_pedido
      LEFT JOIN korva_fin.especie_cobranca e
             ON e.id_especie_cobranca = coalesce(p_especie, p.id_especie_cobranca)
      LEFT JOIN korva_fin.especie_titulo et ON et.sequencial_especie_titulo = e.sequencial_especie_titulo
      LEFT JOIN korva_fis.empresa emp ON emp.codigo_empresa = n.codigo_empresa;
    INSERT INTO korva_fin.relacionamento_titulo_receber
           (id_relacionamento_titulo_receber, sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida,
            titulo_adiantamento)
    VALUES (nextval('korva_fin.sq_relacionamento_titulo_receber'), v_titulo, p_sequencial_pedido,
            p_sequencial_nota_saida, 0);
    IF p_fornecedor IS NOT NULL THEN
      v_titulo := nextval('korva_fin.sq_titulo_pagar');
      INSERT INTO korva_fin.titulo_pagar
             (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao,
              data_vencimento, valor)
      VALUES (v_titulo, n.codigo_empresa, p_fornecedor, concat('MC', p_numero_base, '-', pc.parcela), p_data,
              p_data + pc.dias * interval '1 day', v_valor);
      INSERT INTO korva_fin.relacionamento_titulo_pagar
             (id_relacionamento_titulo_pagar, sequencial_titulo_pagar, sequencial_pedido, sequencial_nota_saida)
      VALUES (nextval('korva_fin.sq_relacionamento_titulo_pagar'), v_titulo, p_sequencial_pedido,
              p_sequencial_nota_saida);
    END IF;
  END LOOP;
END $$;

-- korva_ven.pkg_nota_saida__faturamento(romaneio, data): for each approved order of the load list with items to invoice, one invoice of the load list dated with the date (items, lots, tax lines, titles by the payment condition, and its NF-e written whole: korva_nfe.pkg_nota_fiscal__gerar_nfe); the order becomes 'F'.
-- A FRIG or SOAP load list distributed by hand (a marchant order or DISTRIBUIR 'C', the company's DISTRIBUICAO_MARCHANT not 'A') gets no invoice: its orders only become 'F', and the manual-invoice screen makes the invoices.
-- An owner routine (users write no item of the run's invoices by hand without ALTERAR_NOTA_SAIDA), only for a load list of a company of the user's.
CREATE FUNCTION korva_ven.pkg_nota_saida__faturamento(p_sequencial_romaneio numeric, p_data timestamp without time zone)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_data timestamp(0) without time zone := pg_catalog.date_trunc('day', p_data);
  p record;
  v_nota numeric;
  v_manual boolean;
BEGIN
  IF v_data IS NULL THEN
    RAISE EXCEPTION 'Data de faturamento não informada para o Romaneio %.', p_sequencial_romaneio;
  END IF;
  PERFORM korva_ven.pkg_nota_saida__romaneio_do_usuario(p_sequencial_romaneio);
  SELECT coalesce(e.ramo_atividade, ' ') IN ('FRIG', 'SOAP')
         AND coalesce(pa.distribuicao_marchant, ' ') <> 'A'
         AND (coalesce(r.distribuir, ' ') = 'C'
              OR EXISTS (SELECT 1
                           FROM korva_ven.pedido pm
                           JOIN korva_fin.cliente cm ON cm.codigo_cliente = pm.codigo_cliente
                           JOIN korva_fin.representante rm ON rm.codigo_representante = pm.codigo_representante
                           JOIN korva_fin.tipo_comissao tc ON tc.id_tipo_comissao = rm.id_tipo_comissao
                          WHERE pm.sequencial_romaneio = r.sequencial_romaneio
                            AND rm.id_entidade = cm.id_entidade
                            AND tc.composicao = 'R'))
    INTO v_manual
    FROM korva_ven.romaneio r
    LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
    LEFT JOIN korva_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa
   WHERE r.sequencial_romaneio = p_sequencial_romaneio;
  IF coalesce(v_manual, false) THEN
    UPDATE korva_ven.pedido pe SET situacao = 'F', data_faturamento = v_data
     WHERE pe.sequencial_romaneio = p_sequencial_romaneio
       AND pe.situacao = 'A'
       AND EXISTS (SELECT 1 FROM korva_ven.item_pedido i
                    WHERE i.sequencial_pedido = pe.sequencial_pedido AND i.quantidade_faturar > 0);
    RETURN;
  END IF;
  FOR p IN SELECT pe.*
             FROM korva_ven.pedido pe
            WHERE pe.sequencial_romaneio = p_sequencial_romaneio
              AND pe.situacao = 'A'
              AND EXISTS (SELECT 1 FROM korva_ven.item_pedido i
                           WHERE i.sequencial_pedido = pe.sequencial_pedido AND i.quantidade_faturar > 0)
            ORDER BY pe.sequencial_pedido
              FOR UPDATE OF pe
  LOOP
    v_nota := korva_ven.pkg_nota_saida__nova_nota(p.codigo_empresa, p.sequencial_pedido, p_sequencial_romaneio,
                p.codigo_cliente, p.sequencial_categoria_pedido, p.sequencial_condicao_pagamento, v_data);
    -- The IPI of the product's fiscal classification (situation 50, taxed exit) where it has a rate.
    INSERT INTO korva_mat.item_saida_produto
           (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido, sequencial_produto,
            quantidade, peso_liquido, peso_bruto, valor_unitario, valor_total,
            situacao_tributaria_ipi, base_ipi, aliquota_ipi, valor_ipi)
    SELECT nextval('korva_mat.sq_item_saida_produto'), v_nota, x.sequencial_item_pedido, x.sequencial_produto,
           x.quantidade_faturar, x.quantidade_peso, x.quantidade_peso_bruto, x.valor_unitario, x.valor,
           CASE WHEN x.ipi > 0 THEN '050' END, CASE WHEN x.ipi > 0 THEN x.valor END,
           CASE WHEN x.ipi > 0 THEN x.ipi END, CASE WHEN x.ipi > 0 THEN pg_catalog.round(x.valor * x.ipi / 100, 2) END
      FROM (SELECT i.*, pg_catalog.round(i.quantidade_faturar * coalesce(i.valor_unitario, 0), 2) valor,
                   coalesce(cf.aliquota_ipi, 0) ipi
              FROM korva_ven.item_pedido i
              LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
              LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = pr.id_classificacao_fiscal
             WHERE i.sequencial_pedido = p.sequencial_pedido
               AND i.quantidade_faturar > 0) x
     ORDER BY x.sequencial_item_pedido;
    INSERT INTO korva_mat.item_saida_produto_lote
           (id_item_saida_produto_lote, sequencial_item_saida_produto, id_item_pedido_lote, numero_lote, quantidade, peso)
    SELECT nextval('korva_mat.sq_item_saida_produto_lote'), s.sequencial_item_saida_produto, l.id_item_pedido_lote,
           l.numero_lote, l.quantidade, l.peso
      FROM korva_mat.item_saida_produto s
      JOIN korva_ven.item_pedido_lote l ON l.sequencial_item_pedido = s.sequencial_item_pedido
     WHERE s.sequencial_nota_saida = v_nota;
    PERFORM korva_ven.pkg_nota_saida__tributa_itens(v_nota);
    PERFORM korva_ven.pkg_nota_saida__linhas_tributacao(v_nota);
    PERFORM korva_ven.pkg_nota_saida__totaliza_nota(v_nota);
    PERFORM korva_ven.pkg_nota_saida__gera_titulos(v_nota, p.sequencial_pedido, p.sequencial_condicao_pagamento,
              v_data, trim_scale(coalesce(p.numero_pedido, p.sequencial_pedido))::varchar);
    PERFORM korva_nfe.pkg_nota_fiscal__gerar_nfe(v_nota, 'A', 0);
    UPDATE korva_ven.pedido SET situacao = 'F', data_faturamento = v_data WHERE sequencial_pedido = p.sequencial_pedido;
  END LOOP;
END $$;

-- korva_ven.pkg_nota_saida__faturamento(romaneio): the same on the company's invoicing date.
CREATE FUNCTION korva_ven.pkg_nota_saida__faturamento(p_sequencial_romaneio numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM korva_ven.pkg_nota_saida__faturamento(
            p_sequencial_romaneio,
            (SELECT korva_ven.pkg_nota_saida__data_faturamento(r.codigo_empresa)
               FROM korva_ven.romaneio r WHERE r.sequencial_romaneio = p_sequencial_romaneio)::timestamp);
END $$;

-- korva_ven.pkg_nota_saida__gera_nota_marchant(romaneio, data): for each distribution of the load list's orders not yet invoiced, one invoice to its end customer with the distributed items, its NF-e, its receivable titles and, owed to the marchant (the order's customer), payable titles of the same instalments. An owner routine, as the run, only for a load list of a company of the user's.
CREATE FUNCTION korva_ven.pkg_nota_saida__gera_nota_marchant(p_sequencial_romaneio numeric, p_data timestamp without time zone)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_data timestamp(0) without time zone := pg_catalog.date_trunc('day', p_data);
  d record;
  v_nota numeric;
BEGIN
  IF v_data IS NULL THEN
    RAISE EXCEPTION 'Data de faturamento não informada para o Romaneio %.', p_sequencial_romaneio;
  END IF;
  PERFORM korva_ven.pkg_nota_saida__romaneio_do_usuario(p_sequencial_romaneio);
  FOR d IN SELECT dm.id_distribuicao_marchant, dm.codigo_cliente, pe.sequencial_pedido, pe.codigo_empresa,
                  pe.codigo_cliente marchant, pe.sequencial_categoria_pedido, pe.numero_pedido,
                  coalesce(dm.sequencial_condicao_pagamento, pe.sequencial_condicao_pagamento) condicao
             FROM korva_ven.distribuicao_marchant dm
             JOIN korva_ven.pedido pe ON pe.sequencial_pedido = dm.sequencial_pedido
            WHERE pe.sequencial_romaneio = p_sequencial_romaneio
              AND EXISTS (SELECT 1 FROM korva_ven.distribuicao_marchant_item di
                           WHERE di.id_distribuicao_marchant = dm.id_distribuicao_marchant AND di.quantidade > 0)
              AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida n
                               WHERE n.id_distribuicao_marchant = dm.id_distribuicao_marchant)
            ORDER BY dm.id_distribuicao_marchant
  LOOP
    v_nota := korva_ven.pkg_nota_saida__nova_nota(d.codigo_empresa, d.sequencial_pedido, p_sequencial_romaneio,
                d.codigo_cliente, d.sequencial_categoria_pedido, d.condicao, v_data, d.id_distribuicao_marchant);
    INSERT INTO korva_mat.item_saida_produto
           (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario,
            valor_total)
    SELECT nextval('korva_mat.sq_item_saida_produto'), v_nota, di.sequencial_produto, di.quantidade,
           di.valor_unitario, pg_catalog.round(di.quantidade * coalesce(di.valor_unitario, 0), 2)
      FROM korva_ven.distribuicao_marchant_item di
     WHERE di.id_distribuicao_marchant = d.id_distribuicao_marchant
       AND di.quantidade > 0
     ORDER BY di.id_distribuicao_marchant_item;
    PERFORM korva_ven.pkg_nota_saida__tributa_itens(v_nota);
    PERFORM korva_ven.pkg_nota_saida__linhas_tributacao(v_nota);
    PERFORM korva_ven.pkg_nota_saida__totaliza_nota(v_nota);
    PERFORM korva_ven.pkg_nota_saida__gera_titulos(v_nota, d.sequencial_pedido, d.condicao, v_data,
              trim_scale(coalesce(d.numero_pedido, d.sequencial_pedido))::varchar, d.marchant);
    PERFORM korva_nfe.pkg_nota_fiscal__gerar_nfe(v_nota, 'A', 0);
  END LOOP;
END $$;

-- korva_ven.pkg_nota_saida__faturamento_antecipado(romaneio, nota): ties the load list's approved orders to an invoice issued in advance (the first order as its invoiced order) and makes them 'F'.
-- It takes the run's lock on the load list (a load list being invoiced elsewhere is refused at once, with the run's message) and the orders' rows, and reads them under the locks.
CREATE FUNCTION korva_ven.pkg_nota_saida__faturamento_antecipado(p_sequencial_romaneio numeric, p_sequencial_nota_saida numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_faturado numeric;
  v_pedido numeric;
BEGIN
  BEGIN
    PERFORM 1 FROM korva_ven.romaneio r
      WHERE r.sequencial_romaneio = p_sequencial_romaneio OR r.sequencial_romaneio_mestre = p_sequencial_romaneio
      FOR UPDATE NOWAIT;
  EXCEPTION WHEN lock_not_available THEN
    RAISE EXCEPTION 'O Romaneio % está sendo faturado por outro usuário.', p_sequencial_romaneio
      USING ERRCODE = 'lock_not_available';
  END;
  PERFORM 1 FROM korva_ven.pedido
    WHERE sequencial_romaneio = p_sequencial_romaneio AND situacao = 'A' FOR UPDATE;
  SELECT sequencial_pedido_faturado INTO v_faturado
    FROM korva_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota Fiscal antecipada % não encontrada.', p_sequencial_nota_saida;
  END IF;
  IF v_faturado IS NOT NULL THEN
    RAISE EXCEPTION 'A Nota Fiscal antecipada já está vinculada ao pedido %.', v_faturado;
  END IF;
  SELECT min(sequencial_pedido) INTO v_pedido
    FROM korva_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio AND situacao = 'A';
  IF v_pedido IS NULL THEN
    RAISE EXCEPTION 'O Romaneio % não possui pedidos aprovados para faturar.', p_sequencial_romaneio;
  END IF;
  UPDATE korva_mat.nota_saida
     SET sequencial_pedido_faturado = v_pedido, sequencial_romaneio = p_sequencial_romaneio
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE korva_ven.pedido SET situacao = 'F'
   WHERE sequencial_romaneio = p_sequencial_romaneio AND situacao = 'A';
END $$;

-- korva_ven.pkg_nota_saida__desfazer_faturamento(romaneio, pedido): deletes the order's unprinted invoices of the load list with their items, lots, NF-e rows, titles and title relations, and returns the order to 'A'. An owner routine (users delete no invoice by hand without ALTERAR_NOTA_SAIDA), only for an order of a company of the user's.
CREATE FUNCTION korva_ven.pkg_nota_saida__desfazer_faturamento(p_sequencial_romaneio numeric, p_sequencial_pedido numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_notas numeric[];
  v_nfes numeric[];
  v_titulos numeric[];
BEGIN
  IF NOT EXISTS (SELECT 1 FROM korva_ven.pedido pe
                  WHERE pe.sequencial_pedido = p_sequencial_pedido
                    AND korva.permissao_empresa(pe.codigo_empresa) = 1) THEN
    RAISE EXCEPTION 'Pedido % não encontrado.', coalesce(trim_scale(p_sequencial_pedido)::text, '')
      USING ERRCODE = 'P0001';
  END IF;
  SELECT array_agg(n.sequencial_nota_saida), array_agg(n.id_nota_fiscal) INTO v_notas, v_nfes
    FROM korva_mat.nota_saida n
   WHERE n.sequencial_romaneio = p_sequencial_romaneio
     AND n.sequencial_pedido = p_sequencial_pedido
     AND n.situacao NOT IN ('I', 'C', 'R');
  IF v_notas IS NULL THEN
    -- An order invoiced without an invoice of its own (distributed by hand) goes back all the same.
    UPDATE korva_ven.pedido p SET situacao = 'A', data_faturamento = NULL
     WHERE p.sequencial_pedido = p_sequencial_pedido AND p.situacao = 'F'
       AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida n
                        WHERE n.sequencial_romaneio = p_sequencial_romaneio
                          AND n.sequencial_pedido = p_sequencial_pedido
                          AND n.situacao = 'I');
    RETURN;
  END IF;
  SELECT array_agg(DISTINCT r.sequencial_titulo_receber) INTO v_titulos
    FROM korva_fin.relacionamento_titulo_receber r
   WHERE r.sequencial_nota_saida = ANY (v_notas);
  DELETE FROM korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = ANY (v_titulos);
  DELETE FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = ANY (v_titulos);
  DELETE FROM korva_mat.item_saida_produto_lote l
   WHERE l.sequencial_item_saida_produto IN (SELECT i.sequencial_item_saida_produto
                                               FROM korva_mat.item_saida_produto i
                                              WHERE i.sequencial_nota_saida = ANY (v_notas));
  DELETE FROM korva_mat.item_saida_produto i WHERE i.sequencial_nota_saida = ANY (v_notas);
  DELETE FROM korva_mat.nota_saida n WHERE n.sequencial_nota_saida = ANY (v_notas);
  DELETE FROM korva_nfe.nota_fiscal f WHERE f.id_nota_fiscal = ANY (v_nfes);
  UPDATE korva_ven.pedido p SET situacao = 'A', data_faturamento = NULL WHERE p.sequencial_pedido = p_sequencial_pedido;
END $$;

-- korva_ven.pkg_nota_saida__desfazer_faturamento(romaneio): the same for every order of the load list.
CREATE FUNCTION korva_ven.pkg_nota_saida__desfazer_faturamento(p_sequencial_romaneio numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_pedido numeric;
BEGIN
  FOR v_pedido IN SELECT p.sequencial_pedido FROM korva_ven.pedido p
                   WHERE p.sequencial_romaneio = p_sequencial_romaneio ORDER BY 1 LOOP
    PERFORM korva_ven.pkg_nota_saida__desfazer_faturamento(p_sequencial_romaneio, v_pedido);
  END LOOP;
END $$;

-- korva_ven.pkg_nota_saida__regra_icms(item): the ICMS rule of an invoice item (its product's group, the invoice's category, its customer's region), the first by key; nulls when there is none.
CREATE FUNCTION korva_ven.pkg_nota_saida__regra_icms(p_sequencial_item_saida_produto numeric)
RETURNS korva_ven.item_grupo_icms
LANGUAGE sql STABLE AS $$
  SELECT g.*
    FROM korva_mat.item_saida_produto i
    JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
    JOIN korva_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
    JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
    JOIN korva_mat.estado est ON est.uf = cli.uf
    JOIN korva_ven.item_grupo_icms g ON g.sequencial_grupo_icms = pr.sequencial_grupo_icms
                                    AND g.sequencial_categoria_pedido = n.sequencial_categoria_pedido
                                    AND g.destino = est.codigo_regiao_uf
   WHERE i.sequencial_item_saida_produto = p_sequencial_item_saida_produto
   ORDER BY g.id_item_grupo_icms
   LIMIT 1
$$;

-- korva_ven.pkg_nota_saida__linhas_tributacao(nota): rewrites the invoice's tax lines from its items: one ICMS line (tax 1, taxed 1) per operation code, rate and base reduction (items without a rate give none), on the items' bases as taxed (else their net value less the reduction, the item's own or its ICMS rule's), a reduced line saying its reduction in OBSERVACOES; one substitution line (tax 1, kind 5 "Substituição") per operation code and ST rate of the items that charge ICMS-ST, with their ST bases and values. An item without an operation code of its own takes its ICMS rule's, as its NF-e does.
CREATE FUNCTION korva_ven.pkg_nota_saida__linhas_tributacao(p_sequencial_nota_saida numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  INSERT INTO korva_fis.tributacao_saida
         (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
          codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
  SELECT nextval('korva_fis.sq_tributacao_saida'), p_sequencial_nota_saida, 1, b.tipo, b.codigo_natureza_operacao,
         b.base, b.aliquota_icms, b.imposto,
         CASE WHEN b.reducao > 0
              THEN concat('Base de cálculo do ICMS reduzida em ',
                          replace(to_char(b.reducao, 'FM990.00'), '.', ','), '%') END
    FROM (SELECT 1 tipo, r.codigo_natureza_operacao, r.aliquota_icms, r.reducao,
                 sum(r.base) base, pg_catalog.round(sum(r.base) * r.aliquota_icms / 100, 2) imposto
            FROM (SELECT trim_scale(coalesce(i.codigo_natureza_operacao, g.codigo_natureza_operacao)) codigo_natureza_operacao,
                         coalesce(i.aliquota_icms, i.aliquota_icms_nfe) aliquota_icms,
                         coalesce(i.aliquota_reducao, g.reducao, 0) reducao,
                         -- the item's base as taxed, else its net value less the reduction
                         coalesce(i.base_icms,
                                  pg_catalog.round(pg_catalog.round(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade
                                                                         ELSE coalesce(i.peso_liquido, i.quantidade) END
                                                                    * (i.valor_unitario - i.valor_unitario
                                                                       * coalesce(i.desconto, 0) / 100), 2)
                                                   * (1 - coalesce(i.aliquota_reducao, g.reducao, 0) / 100), 2)) base
                    FROM korva_mat.item_saida_produto i
                    CROSS JOIN LATERAL korva_ven.pkg_nota_saida__regra_icms(i.sequencial_item_saida_produto) g
                   WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
                     AND coalesce(i.aliquota_icms, i.aliquota_icms_nfe, 0) > 0) r
           GROUP BY r.codigo_natureza_operacao, r.aliquota_icms, r.reducao
          UNION ALL
          SELECT 5, trim_scale(coalesce(i.codigo_natureza_operacao, g.codigo_natureza_operacao)), i.aliquota_icms_st, 0,
                 sum(i.base_icms_st), sum(i.valor_icms_st)
            FROM korva_mat.item_saida_produto i
            CROSS JOIN LATERAL korva_ven.pkg_nota_saida__regra_icms(i.sequencial_item_saida_produto) g
           WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
             AND coalesce(i.valor_icms_st, 0) > 0
           GROUP BY 2, 3) b
   ORDER BY b.tipo, b.codigo_natureza_operacao, b.aliquota_icms, b.reducao;
END $$;

-- korva_ven.pkg_nota_saida__tributacao(nota): taxes again the items of a run's invoice (korva_ven.pkg_nota_saida__tributa_itens), rewrites the invoice's tax lines (korva_ven.pkg_nota_saida__linhas_tributacao), then its NF-e while in typing (korva_nfe.pkg_nota_fiscal__gerar_nfe: a manual invoice of an NF-e company gets its NF-e here).
CREATE FUNCTION korva_ven.pkg_nota_saida__tributacao(p_sequencial_nota_saida numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM korva_mat.nota_saida n
              WHERE n.sequencial_nota_saida = p_sequencial_nota_saida AND coalesce(n.origem, ' ') <> 'M') THEN
    PERFORM korva_ven.pkg_nota_saida__tributa_itens(p_sequencial_nota_saida);
  END IF;
  PERFORM korva_ven.pkg_nota_saida__linhas_tributacao(p_sequencial_nota_saida);
  PERFORM korva_nfe.pkg_nota_fiscal__gerar_nfe(p_sequencial_nota_saida,
            (SELECT CASE WHEN n.origem = 'M' THEN 'M' ELSE 'A' END
               FROM korva_mat.nota_saida n WHERE n.sequencial_nota_saida = p_sequencial_nota_saida), 0);
END $$;

-- korva_ven.pkg_nota_saida__calcula_peso_b(nota): the invoice's net and gross weights are its items' sums; the caller commits.
CREATE FUNCTION korva_ven.pkg_nota_saida__calcula_peso_b(p_sequencial_nota_saida numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_mat.nota_saida n
     SET peso_liquido = s.liquido, peso_bruto = s.bruto
    FROM (SELECT coalesce(sum(i.peso_liquido), 0) liquido,
                 coalesce(sum(coalesce(i.peso_bruto, i.peso_liquido)), 0) bruto
            FROM korva_mat.item_saida_produto i
           WHERE i.sequencial_nota_saida = p_sequencial_nota_saida) s
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
$$;

-- korva_ven.pkg_nota_saida__gera_titulo(nota, agente, especie, condicao): the invoice's titles by the condition (through __gera_titulos), of the agent and collection species given, tied to invoice and order. The invoice's row is locked first and an invoice that has titles is refused, so that two workstations never make two sets.
CREATE FUNCTION korva_ven.pkg_nota_saida__gera_titulo(
  p_sequencial_nota_saida numeric, p_agente numeric, p_especie numeric, p_condicao numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  n record;
BEGIN
  SELECT * INTO n FROM korva_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada.', p_sequencial_nota_saida;
  END IF;
  IF EXISTS (SELECT 1 FROM korva_fin.relacionamento_titulo_receber r
              WHERE r.sequencial_nota_saida = p_sequencial_nota_saida) THEN
    RAISE EXCEPTION 'A nota fiscal % já possui títulos.', n.nota_saida;
  END IF;
  PERFORM korva_ven.pkg_nota_saida__gera_titulos(p_sequencial_nota_saida, n.sequencial_pedido, p_condicao,
            n.data_emissao, trim_scale(coalesce(n.nota_saida, n.sequencial_nota_saida))::varchar, NULL,
            p_especie, p_agente);
END $$;
