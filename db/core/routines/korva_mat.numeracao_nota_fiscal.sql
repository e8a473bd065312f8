-- The register of NF-e numbers (korva_mat.numero_nota_fiscal): one row per
-- number a document carries, kept by the documents' triggers.

-- korva_mat.especie_numeracao(especie): the species as the numbering keys it,
-- so that 'NFe' and 'NFE' are one series' counter.
CREATE FUNCTION korva_mat.especie_numeracao(p_especie varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT upper(trim(p_especie))::varchar
$$;

-- korva_mat.registra_numero_nota(empresa, especie, serie, numero, tabela,
-- sequencial): the document's number in the register, in place of the one it
-- had; a number another document holds is refused in words. It runs with
-- its caller's rights: only the triggers below (the owner's) write the
-- register, a module role reads it.
CREATE FUNCTION korva_mat.registra_numero_nota(p_empresa numeric, p_especie varchar, p_serie varchar,
                                               p_numero numeric, p_tabela char, p_sequencial numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_outro record;
BEGIN
  DELETE FROM korva_mat.numero_nota_fiscal WHERE tabela = p_tabela AND sequencial = p_sequencial;
  IF p_empresa IS NULL OR p_numero IS NULL THEN
    RETURN;
  END IF;
  BEGIN
    INSERT INTO korva_mat.numero_nota_fiscal (codigo_empresa, especie, serie, numero, tabela, sequencial)
    VALUES (p_empresa, p_especie, coalesce(trim(p_serie), ''), p_numero, p_tabela, p_sequencial);
  EXCEPTION WHEN unique_violation THEN
    SELECT r.tabela, r.sequencial INTO v_outro
      FROM korva_mat.numero_nota_fiscal r
     WHERE r.codigo_empresa = p_empresa AND r.especie = p_especie
       AND r.serie = coalesce(trim(p_serie), '') AND r.numero = p_numero;
    RAISE EXCEPTION 'O número % da série % (%) da empresa % já pertence a outra nota fiscal (%). Tente novamente.',
      p_numero, coalesce(trim(p_serie), ''), p_especie, p_empresa,
      CASE v_outro.tabela WHEN 'S' THEN 'nota de saída ' ELSE 'nota de entrada ' END || v_outro.sequencial
      USING ERRCODE = 'unique_violation', CONSTRAINT = 'numero_nota_fiscal_pk';
  END;
END $$;

-- Outbound invoices: every NF-e species row, by its number NOTA_SAIDA.
CREATE FUNCTION korva_mat.registra_numero_nota_saida() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF TG_OP = 'DELETE' THEN
    DELETE FROM korva_mat.numero_nota_fiscal WHERE tabela = 'S' AND sequencial = OLD.sequencial_nota_saida;
    RETURN OLD;
  END IF;
  IF korva_mat.especie_numeracao(NEW.especie) = 'NFE' AND EXISTS (
       -- The copy of a cancelled invoice made to print it again (the
       -- cancellation's "reimprimir") is that invoice's document: the number
       -- stays the cancelled one's.
       SELECT 1 FROM korva_mat.numero_nota_fiscal r
         JOIN korva_mat.nota_saida o ON o.sequencial_nota_saida = r.sequencial
        WHERE r.tabela = 'S' AND r.codigo_empresa = NEW.codigo_empresa AND r.especie = 'NFE'
          AND r.serie = coalesce(trim(NEW.serie), '') AND r.numero = NEW.nota_saida
          AND o.sequencial_nota_saida <> NEW.sequencial_nota_saida AND o.situacao = 'C'
          AND o.sequencial_pedido IS NOT DISTINCT FROM NEW.sequencial_pedido) THEN
    DELETE FROM korva_mat.numero_nota_fiscal WHERE tabela = 'S' AND sequencial = NEW.sequencial_nota_saida;
  ELSIF korva_mat.especie_numeracao(NEW.especie) = 'NFE' THEN
    PERFORM korva_mat.registra_numero_nota(NEW.codigo_empresa, 'NFE', NEW.serie, NEW.nota_saida, 'S',
                                           NEW.sequencial_nota_saida);
  ELSIF TG_OP = 'UPDATE' THEN
    DELETE FROM korva_mat.numero_nota_fiscal WHERE tabela = 'S' AND sequencial = OLD.sequencial_nota_saida;
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER nota_saida_numero_nota_fiscal
  AFTER INSERT OR DELETE OR UPDATE OF codigo_empresa, especie, serie, nota_saida ON korva_mat.nota_saida
  FOR EACH ROW EXECUTE FUNCTION korva_mat.registra_numero_nota_saida();

-- Inbound invoices the firm numbers itself (a category printing its note:
-- returns 'DS', own entries 'NE'/'NEP'), of the NF-e species (none written
-- counts as NF-e, as korva_mat.gerar_numero_nfe counts them).
CREATE FUNCTION korva_mat.registra_numero_nota_entrada() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF TG_OP = 'DELETE' THEN
    DELETE FROM korva_mat.numero_nota_fiscal WHERE tabela = 'E' AND sequencial = OLD.sequencial_nota_entrada;
    RETURN OLD;
  END IF;
  IF korva_mat.especie_numeracao(coalesce(NEW.especie, 'NFE')) = 'NFE'
     AND EXISTS (SELECT 1 FROM korva_mat.categoria_nota_entrada t
                  WHERE t.sequencial_categoria = NEW.sequencial_categoria AND t.imprime_nota = 1) THEN
    PERFORM korva_mat.registra_numero_nota(NEW.codigo_empresa, 'NFE', NEW.serie, NEW.nota_entrada, 'E',
                                           NEW.sequencial_nota_entrada);
  ELSIF TG_OP = 'UPDATE' THEN
    DELETE FROM korva_mat.numero_nota_fiscal WHERE tabela = 'E' AND sequencial = OLD.sequencial_nota_entrada;
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER nota_entrada_numero_nota_fiscal
  AFTER INSERT OR DELETE OR UPDATE OF codigo_empresa, especie, serie, nota_entrada, sequencial_categoria
  ON korva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION korva_mat.registra_numero_nota_entrada();

-- korva_mat.ultimo_numero_nota_fiscal(empresa, especie, serie): the one
-- counter of a company's species and series: the highest number any of its
-- documents carries (the register, and the outbound invoices' two number
-- columns: a print renumbers NOTA_SAIDA onto its form and leaves the run's
-- NUMERO_NOTA), 0 when none. The callers that store the next one hold the
-- company's numbering lock (korva_mat.trava_numeracao_nota_saida).
CREATE FUNCTION korva_mat.ultimo_numero_nota_fiscal(p_codigo_empresa numeric, p_especie varchar, p_serie varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT greatest(
           coalesce((SELECT max(r.numero)
                       FROM korva_mat.numero_nota_fiscal r
                      WHERE r.codigo_empresa = p_codigo_empresa
                        AND r.especie = korva_mat.especie_numeracao(p_especie)
                        AND r.serie = coalesce(trim(p_serie), '')), 0),
           coalesce((SELECT max(greatest(n.nota_saida, n.numero_nota))
                       FROM korva_mat.nota_saida n
                      WHERE n.codigo_empresa = p_codigo_empresa
                        AND (korva_mat.especie_numeracao(n.especie) = korva_mat.especie_numeracao(p_especie)
                             OR (n.especie IS NULL AND p_especie IS NULL))
                        AND (n.serie = p_serie OR (n.serie IS NULL AND p_serie IS NULL))), 0))
$$;

GRANT EXECUTE ON FUNCTION korva_mat.especie_numeracao(varchar) TO korva_user;
GRANT EXECUTE ON FUNCTION korva_mat.ultimo_numero_nota_fiscal(numeric, varchar, varchar) TO korva_user;

-- The numbers the documents already carry (a database loaded before the
-- register): a number two documents share stops the load here, to be
-- resolved before the register can hold.
INSERT INTO korva_mat.numero_nota_fiscal (codigo_empresa, especie, serie, numero, tabela, sequencial)
SELECT DISTINCT ON (n.codigo_empresa, coalesce(trim(n.serie), ''), n.nota_saida, n.sequencial_pedido)
       n.codigo_empresa, 'NFE', coalesce(trim(n.serie), ''), n.nota_saida, 'S', n.sequencial_nota_saida
  FROM korva_mat.nota_saida n
 WHERE korva_mat.especie_numeracao(n.especie) = 'NFE' AND n.codigo_empresa IS NOT NULL AND n.nota_saida IS NOT NULL
UNION ALL
SELECT e.codigo_empresa, 'NFE', coalesce(trim(e.serie), ''), e.nota_entrada, 'E', e.sequencial_nota_entrada
  FROM korva_mat.nota_entrada e
  JOIN korva_mat.categoria_nota_entrada t ON t.sequencial_categoria = e.sequencial_categoria AND t.imprime_nota = 1
 WHERE korva_mat.especie_numeracao(coalesce(e.especie, 'NFE')) = 'NFE'
   AND e.codigo_empresa IS NOT NULL AND e.nota_entrada IS NOT NULL;
