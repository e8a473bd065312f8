-- ---- Freight bills from an invoiced load list, and the manifests' invoice list ----

-- Makes one pending bill per invoice under key 1 of the selection table that
-- has none yet (cancelled and returned invoices are left out): numbered as
-- the detail screen numbers, the invoice's customer as recipient, the
-- sender's and the customer's cities, the load list's vehicle, the freight
-- weight as the invoice's share of p_considerar_peso priced by the ton with
-- the price's toll, the CFOP by the two states, and the carried invoice. A
-- refusal raises and writes nothing; the count of bills made is returned.
CREATE FUNCTION korva_pec.pkg_frete_ctrc__gerar_frete(
  p_sequencial_romaneio numeric, p_id_entidade_remetente numeric, p_id_preco_frete numeric,
  p_id_natureza_carga numeric, p_quem_paga numeric, p_observacao varchar, p_sequencial_transportadora numeric,
  p_considerar_peso numeric, p_valor_frete numeric, p_peso_nota numeric, p_tipo_frete numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  n record;
  v_par korva_ven.parametros%ROWTYPE;
  v_rom korva_ven.romaneio%ROWTYPE;
  v_uf_remetente varchar;
  v_cidade_coleta numeric;
  v_pedagio numeric;
  v_tipo_preco numeric;
  v_peso numeric;
  v_sub numeric;
  v_cfop numeric;
  v_id numeric;
  v_numero numeric;
  v_serie varchar;
  v_feitos numeric := 0;
  v_hoje timestamp without time zone := date_trunc('day', korva.sysdate());
BEGIN
  IF coalesce(p_id_entidade_remetente, 0) = 0 THEN
    RAISE EXCEPTION 'É necessário Informar dados do Remetente!';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM korva_pec.natureza_carga WHERE id_natureza_carga = p_id_natureza_carga) THEN
    RAISE EXCEPTION 'O campo Natureza Carga não foi informado!';
  END IF;
  SELECT ci.uf, ci.codigo_cidade INTO v_uf_remetente, v_cidade_coleta
    FROM korva_fin.cliente c
    LEFT JOIN korva_fin.cep ce ON ce.cep = c.cep
    JOIN korva_fin.cidade ci ON ci.codigo_cidade = coalesce(ce.codigo_cidade, c.codigo_cidade)
   WHERE c.id_entidade = p_id_entidade_remetente
   ORDER BY c.codigo_cliente LIMIT 1;
  IF v_cidade_coleta IS NULL THEN
    RAISE EXCEPTION 'O campo Local de Coleta não foi informado!';
  END IF;
  SELECT * INTO v_rom FROM korva_ven.romaneio WHERE sequencial_romaneio = p_sequencial_romaneio;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado!', p_sequencial_romaneio;
  END IF;

  FOR n IN
    SELECT ns.sequencial_nota_saida, ns.codigo_empresa, ns.nota_saida, ns.serie, ns.data_emissao, ns.valor_total,
           ns.total_produtos, cl.id_entidade, cl.codigo_cidade, ci.uf, nf.chave_acesso, nf.base_icms, nf.valor_icms,
           (SELECT coalesce(sum(i.peso), 0) FROM korva_ven.item_saida_produto i
             WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida) peso,
           (SELECT min(i.codigo_natureza_operacao) FROM korva_mat.item_saida_produto i
             WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida) cfop_nota
      FROM korva.clausula_in k
      JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = k.numero
      LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente
      LEFT JOIN korva_fin.cidade ci ON ci.codigo_cidade = cl.codigo_cidade
      LEFT JOIN korva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
     WHERE k.chave = 1
       AND ns.sequencial_romaneio = p_sequencial_romaneio
       AND coalesce(ns.situacao, ' ') NOT IN ('C', 'R')
       AND NOT EXISTS (SELECT 1 FROM korva_pec.frete_ctrc f WHERE f.sequencial_nota_saida = ns.sequencial_nota_saida)
     ORDER BY ns.nota_saida, ns.sequencial_nota_saida
     FOR UPDATE OF ns
  LOOP
    IF n.id_entidade IS NULL OR n.codigo_cidade IS NULL THEN
      RAISE EXCEPTION 'Nota % sem cliente ou cidade do cliente!', n.nota_saida;
    END IF;
    SELECT * INTO v_par FROM korva_ven.parametros WHERE codigo_empresa = n.codigo_empresa;
    SELECT coalesce(p.valor_pedagio, 0), p.tipo_frete INTO v_pedagio, v_tipo_preco
      FROM korva_pec.preco_frete p
     WHERE p.id_preco_frete = p_id_preco_frete AND p.codigo_empresa = n.codigo_empresa;
    IF coalesce(p_id_preco_frete, 0) <> 0 AND NOT FOUND THEN
      RAISE EXCEPTION 'Código preço frete inválido!';
    END IF;
    v_pedagio := coalesce(v_pedagio, 0);
    SELECT o.codigo_natureza_operacao INTO v_cfop
      FROM korva_ven.natureza_operacao_frete o
      JOIN korva_mat.natureza_operacao no ON no.codigo_natureza_operacao = o.codigo_natureza_operacao
                                         AND no.operacao = 'S'
     WHERE o.uf_remetente = v_uf_remetente AND o.uf_destinatario = n.uf;
    IF v_cfop IS NULL THEN
      RAISE EXCEPTION 'Natureza de Operação do frete de % para % inexistente!', v_uf_remetente, n.uf;
    END IF;
    -- The invoice's share of the weight to charge.
    v_peso := CASE WHEN coalesce(p_peso_nota, 0) > 0 THEN round(p_considerar_peso * n.peso / p_peso_nota, 3)
                   ELSE coalesce(p_considerar_peso, n.peso) END;
    v_sub := round(round(v_peso / 1000 * coalesce(p_valor_frete, 0), 3), 2);

    -- The numbering of the detail screen, under its lock.
    PERFORM pg_advisory_xact_lock(5112, CASE WHEN v_par.controla_ctrc_empresa = 1
                                             THEN n.codigo_empresa::integer ELSE 0 END);
    IF v_par.utiliza_cte = 1 AND v_par.identificacao_ambiente_cte = 1 THEN
      v_numero := korva_mat.gerar_numero_cte(n.codigo_empresa);
      v_serie := v_par.serie_cte;
    ELSE
      SELECT coalesce(max(f.numero_ctrc), 0) + 1 INTO v_numero FROM korva_pec.frete_ctrc f
       WHERE (v_par.controla_ctrc_empresa = 1 AND f.codigo_empresa = n.codigo_empresa)
          OR (coalesce(v_par.controla_ctrc_empresa, 0) = 0
              AND f.codigo_empresa IN (SELECT p.codigo_empresa FROM korva_ven.parametros p
                                        WHERE coalesce(p.controla_ctrc_empresa, 0) = 0));
      SELECT coalesce(c.serie, 'U') INTO v_serie FROM korva_ven.categoria_pedido c
       WHERE c.sequencial_categoria_pedido = v_par.categoria_frete_saida;
      v_serie := coalesce(v_serie, 'U');
    END IF;

    v_id := nextval('korva_pec.sq_frete_ctrc');
    INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno,
      situacao, liberado, situacao_cte, tipo_conhecimento, tipo_servico, tipo_frete, tipo_preco, quempaga, tipo_viagem,
      id_entidade_remetente, id_entidade_destinatario, propriedade_rural_remetente, propriedade_rural_destinatario,
      id_cidade_coleta, id_cidade_entrega, id_natureza_carga, peso_fatura, total_fatura, unidade_medida,
      transportadora, codigo_veiculo, marca_veiculo, placa, uf_placa, codigo_motorista, id_preco_frete, peso_frete,
      valor_subtotal, valor_sec_cat, valor_despesas, valor_pedagio, valor_outros, base_calculo, aliquota, valor_icms,
      situacao_tributacao_icms, valor_total, codigo_natureza_operacao, codigo_frete, nota_propria,
      sequencial_nota_saida, nota_saida_transportada, serie_nf_transportada, emissao_nf_transportada,
      total_nf_transportada, modelo_nf_transportada, observacao)
    VALUES (v_id, n.codigo_empresa, v_numero, v_serie, v_hoje, v_hoje,
      'P', 0, 'D', 'N', 0, 'P', coalesce(v_tipo_preco, p_tipo_frete), p_quem_paga, 'I',
      p_id_entidade_remetente, n.id_entidade, 0, 0,
      v_cidade_coleta, n.codigo_cidade, p_id_natureza_carga, n.peso, n.valor_total, 1,
      nullif(p_sequencial_transportadora, 0), v_rom.codigo_veiculo, v_rom.marca_veiculo, v_rom.placa_veiculo,
      v_rom.uf_placa, v_rom.codigo_motorista, nullif(p_id_preco_frete, 0), v_peso,
      v_sub, 0, 0, v_pedagio, 0, v_sub + v_pedagio, 0, 0,
      '00', v_sub + v_pedagio, v_cfop, 0, 1,
      n.sequencial_nota_saida, n.nota_saida, n.serie, n.data_emissao,
      n.valor_total, CASE WHEN n.chave_acesso IS NOT NULL THEN '55' ELSE '1A' END, upper(p_observacao));
    INSERT INTO korva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria,
      sequencial_nota_saida, numero_documento, serie, data_emissao, codigo_natureza_operacao, base_calculo_icms,
      valor_icms, valor_produtos, valor_total_nf)
    VALUES (nextval('korva_pec.sq_frete_ctrc_nota'), v_id, CASE WHEN n.chave_acesso IS NOT NULL THEN '55' ELSE '1A' END,
      1, n.sequencial_nota_saida, n.nota_saida, n.serie, n.data_emissao, n.cfop_nota, n.base_icms, n.valor_icms,
      n.total_produtos, n.valor_total);
    v_feitos := v_feitos + 1;
  END LOOP;
  RETURN v_feitos;
END;
$$;

-- A bill's invoice numbers for its manifests, kept from its carried invoices.
CREATE FUNCTION korva_pec.frete_ctrc_nota__notas_manifesto() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_id numeric := CASE WHEN TG_OP = 'DELETE' THEN OLD.id_frete_ctrc ELSE NEW.id_frete_ctrc END;
BEGIN
  UPDATE korva_pec.frete_ctrc f
     SET notas_manifesto = (SELECT string_agg(DISTINCT n.numero_documento::text, ',')
                              FROM korva_pec.frete_ctrc_nota n
                             WHERE n.id_frete_ctrc = v_id AND n.numero_documento IS NOT NULL)
   WHERE f.id_frete_ctrc = v_id;
  IF TG_OP = 'UPDATE' AND OLD.id_frete_ctrc IS DISTINCT FROM NEW.id_frete_ctrc THEN
    UPDATE korva_pec.frete_ctrc f
       SET notas_manifesto = (SELECT string_agg(DISTINCT n.numero_documento::text, ',')
                                FROM korva_pec.frete_ctrc_nota n
                               WHERE n.id_frete_ctrc = OLD.id_frete_ctrc AND n.numero_documento IS NOT NULL)
     WHERE f.id_frete_ctrc = OLD.id_frete_ctrc;
  END IF;
  RETURN NULL;
END;
$$;
CREATE TRIGGER frete_ctrc_nota_notas_manifesto
  AFTER INSERT OR UPDATE OF id_frete_ctrc, numero_documento OR DELETE ON korva_pec.frete_ctrc_nota
  FOR EACH ROW EXECUTE FUNCTION korva_pec.frete_ctrc_nota__notas_manifesto();
